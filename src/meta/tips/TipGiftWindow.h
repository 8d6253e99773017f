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

// The cash gift: a tenth of a gift's worth now, or the whole of it (adMul
// times as much) for a rewarded advert. The plain claim appears only after
// kOkDelaySecs, the advert claim at once.
class TipGiftWindow final : public Tallow::BaseWindowWrapper<TipGiftWindow>, public TipWindowBase {
public:
    static constexpr float kOkDelaySecs = 2.0f;
    static constexpr double kPlainShare = 0.1;
    static constexpr int kFlyCount = 10;

    Engine::Image* imgIcon = nullptr;
    Engine::Text* txtDesc = nullptr;
    Engine::Text* txtRewardCount = nullptr;
    Tallow::KyButton* btnAD = nullptr;
    Engine::Text* txtAdMul = nullptr;
    Engine::Text* txtADReward = nullptr;
    Tallow::KyButton* btnOK = nullptr;
    double reward = 0.0; // the plain claim, drawn when the window opens
    float adMul = 10.0f;
    // Game seconds until the plain claim shows; 0 once it shows.
    float mOkDelayLeft = 0.0f;

    static void Show(const TipInfo& tip);
    void OpenWindow(const TipInfo& tip);

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreOpen() override;
    void OnPreClose() override;
    void LogicUpdate() override;

    void OnOK();
    void OnAD();

private:
    void Collect(double coins);
};

} // namespace Kiln
