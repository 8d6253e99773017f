#pragma once

#include "framework/ui/BaseWindowWrapper.h"
#include "meta/tips/TipWindowBase.h"
#include "refdata/tables/tips/TipGuideType.h"

#include <string>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tallow {
class KyButton;
}

namespace Kiln {

// A guide to a feature window: what the feature is for, and a button that
// opens it.
class TipGuideWindow final : public Tallow::BaseWindowWrapper<TipGuideWindow>, public TipWindowBase {
public:
    Tallow::KyButton* btnClose = nullptr;
    Engine::Image* imgIcon = nullptr;
    Engine::Text* txtDesc = nullptr;
    Tallow::KyButton* btnOK = nullptr;
    Engine::Text* txtBtn = nullptr;

    // The window a guide of this type opens; empty for none.
    static std::string TargetWindow(TipGuideType type);

    static void Show(const TipInfo& tip);
    void OpenWindow(const TipInfo& tip);

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreOpen() override;
    void OnPreClose() override { ReleaseTip(); }

    void OnOK();
    void OnCloseClick();
};

} // namespace Kiln
