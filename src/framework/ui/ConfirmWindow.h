#pragma once

#include "framework/ui/BaseWindowWrapper.h"

#include <functional>
#include <string>

namespace Engine {
class Text;
}

namespace Tallow {

class KyButton;

// A yes/no question. The pattern every window follows: controls bound by
// path in InitCtrl, handlers added in InitMsg and removed in ClearMsg, the
// arguments stored by an operation that then opens the window.
class ConfirmWindow final : public BaseWindowWrapper<ConfirmWindow> {
public:
    static constexpr const char* kTitlePath = "Root/BG/txtTitle";
    static constexpr const char* kMessagePath = "Root/BG/txtMessage";
    static constexpr const char* kYesPath = "Root/BG/Buttons/btnYes";
    static constexpr const char* kNoPath = "Root/BG/Buttons/btnNo";

    Engine::Text* txtTitle = nullptr;
    Engine::Text* txtMessage = nullptr;
    KyButton* btnYes = nullptr;
    KyButton* btnNo = nullptr;

    // Shows the question; onYes runs after the window starts closing on yes.
    static void Show(std::string title, std::string message, std::function<void()> onYes);

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

private:
    void OnYes();
    void OnNo();

    std::string mTitle;
    std::string mMessage;
    std::function<void()> mOnYes;
};

} // namespace Tallow
