#pragma once

#include "framework/ui/BaseWindowWrapper.h"
#include "meta/tips/TipWindowBase.h"

namespace Engine {
class Text;
}

namespace Tallow {
class KyButton;
}

namespace Kiln {

// A news card from the town: a title and a few lines, read and closed.
class TipNewsWindow final : public Tallow::BaseWindowWrapper<TipNewsWindow>, public TipWindowBase {
public:
    Engine::Text* txtNewsTitle = nullptr;
    Engine::Text* txtNewsDesc = nullptr;
    Tallow::KyButton* btnOK = nullptr;

    static void Show(const TipInfo& tip);
    void OpenWindow(const TipInfo& tip);

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreOpen() override;
    void OnPreClose() override { ReleaseTip(); }

    void OnOK() { CloseWindow(); }
};

} // namespace Kiln
