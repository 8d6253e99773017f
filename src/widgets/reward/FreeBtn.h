#pragma once

#include "data/CommonAdType.h"
#include "economy/check/CheckResult.h"
#include "framework/core/Event.h"
#include "platform/scene/Component.h"

#include <memory>

namespace Engine {
class GameObject;
class Text;
} // namespace Engine

namespace Tallow {
class KyButton;
}

namespace Kiln {

// A button with a price. When the check fails only for missing coins, the
// same action is offered for a rewarded advert (the badge shows), if one is
// ready; a no-ads player gets it without one, up to the day's cap. The
// owner refreshes it and acts on mCommonEvent: false for the normal path,
// true when an advert paid.
class FreeBtn : public Engine::Component {
public:
    Tallow::KyButton* btnMain = nullptr;
    Engine::Text* txtCost = nullptr;
    Engine::GameObject* goADInfo = nullptr;
    Engine::Text* txtAdDesc = nullptr;
    CommonAdType mAdType = CommonAdType::CommonAD_UpgradeAttr;
    CheckResult mCheckResult;
    Tallow::Event<bool> mCommonEvent;

    void RefreshAD(const CheckResult& checkResult, double cost, CommonAdType adType);
    virtual void RefreshAD(const CheckResult& checkResult, double cost, bool forceDisableAD, CommonAdType adType);
    virtual void OnNormal();
    void SuccessAD();

    // Whether the advert path is on offer now (the badge shows).
    bool IsOfferingAD() const;

    void Awake() override;
    void OnDestroy() override;

protected:
    // Whether a press should go to the advert.
    virtual bool WantsAD() const { return mCheckResult.mCheckStatus == CheckStatus::Fail_CoinNotEnough; }
    void ShowAdPath(bool forceDisableAD);

private:
    bool mListening = false;
    // An advert may end after the button is gone (its panel rebuilt): the
    // reward then has no one to tell.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

} // namespace Kiln
