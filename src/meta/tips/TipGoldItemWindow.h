#pragma once

#include "framework/ui/BaseWindowWrapper.h"
#include "meta/tips/TipWindowBase.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tallow {
class KyButton;
}

namespace Kiln {

// A gold product to sell: a whole gift's worth of coins, then an
// interstitial.
class TipGoldItemWindow final : public Tallow::BaseWindowWrapper<TipGoldItemWindow>, public TipWindowBase {
public:
    static constexpr int kFlyCount = 10;

    Tallow::KyButton* btnSell = nullptr;
    Engine::Text* txtCount = nullptr;
    Engine::Image* imgIcon = nullptr;
    Engine::Text* txtDesc = nullptr;
    double reward = 0.0;

    static void Show(const TipInfo& tip);
    void OpenWindow(const TipInfo& tip);

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreOpen() override;
    void OnPreClose() override { ReleaseTip(); }

    void OnSell();
};

} // namespace Kiln
