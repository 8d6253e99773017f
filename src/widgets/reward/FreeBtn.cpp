/*
 * Drives a button that either performs its action at a price or offers it for an advert. The owner
 * calls RefreshAD, which stores the check result and advert type and sets the visuals from them. A
 * press arrives in OnNormal, which uses that stored state to choose between the event at once and
 * an advert that ends in SuccessAD. The outcome leaves through mCommonEvent in both cases, so the
 * owner has to refresh the button whenever the check may have changed.
 */
#include "widgets/reward/FreeBtn.h"

#include "data/DataMgr.h"
#include "framework/ui/KyButton.h"
#include "framework/util/FrameworkUtil.h"
#include "framework/util/Util.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace Kiln {

void FreeBtn::Awake() {
    // The flag keeps a repeated Awake from subscribing twice, which would fire the event twice per
    // press.
    if (btnMain && !mListening) {
        btnMain->onClick().Add(this, &FreeBtn::OnNormal);
        mListening = true;
    }
}

// Clearing mAlive is what stops an advert still running from calling back into this object.
void FreeBtn::OnDestroy() {
    if (btnMain && mListening) btnMain->onClick().Remove(this, &FreeBtn::OnNormal);
    mListening = false;
    *mAlive = false;
}

void FreeBtn::RefreshAD(const CheckResult& checkResult, double cost, CommonAdType adType) {
    // A reached cap is passed on as forceDisableAD. The call is virtual, so ConditionBtn gets its
    // own refresh through this overload too.
    RefreshAD(checkResult, cost, DataMgr::Instance()->IsNoAdCapReached(adType), adType);
}

void FreeBtn::RefreshAD(const CheckResult& checkResult, double cost, bool forceDisableAD, CommonAdType adType) {
    mCheckResult = checkResult;
    mAdType = adType;
    if (checkResult.mCheckStatus == CheckStatus::Fail_Locked) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (checkResult.mCheckStatus == CheckStatus::Fail_MAX) Tallow::Util::SetText(txtCost, "Max");
    else Tallow::Util::SetText(txtCost, "{0}", FrameworkUtil::ShortStr(cost));
    // Only missing coins lead to the advert path; the price is then repeated in the advert's text.
    // Fail_MAX never gets here with an offer.
    if (checkResult.mCheckStatus == CheckStatus::Fail_CoinNotEnough && !forceDisableAD) {
        ShowAdPath(false);
        Tallow::Util::SetText(txtAdDesc, "{0}", FrameworkUtil::ShortStr(cost));
        return;
    }
    if (btnMain) btnMain->interactable = checkResult.mSuccess;
    if (goADInfo) goADInfo->SetActive(false);
}

// The press and the badge are switched together, and IsOfferingAD relies on both being on.
void FreeBtn::ShowAdPath(bool forceDisableAD) {
    // A no-ads player is paid without an advert, so readiness does not matter.
    const bool ready = !forceDisableAD && (DataMgr::Instance()->IsNoAdActive() || DataMgr::Instance()->IsRewardADReady());
    if (btnMain) btnMain->interactable = ready;
    if (goADInfo) goADInfo->SetActive(ready);
}

bool FreeBtn::IsOfferingAD() const { return goADInfo && goADInfo->activeSelf() && btnMain && btnMain->interactable; }

void FreeBtn::OnNormal() {
    DataMgr* data = DataMgr::Instance();
    if (data->mAdHooks.CountRewardPress) data->mAdHooks.CountRewardPress();
    if (WantsAD()) {
        // The lambda holds its own share of the flag, so the flag can be read after the button is
        // destroyed; `this` is touched only while it is true.
        data->ShowRewardAD(mAdType, [this, alive = mAlive] {
            if (*alive) SuccessAD();
        });
    } else {
        mCommonEvent.Invoke(false);
    }
    data->LightImpact();
}

// Counts the use before telling the owner, so a refresh made from the event already sees the new
// count.
void FreeBtn::SuccessAD() {
    Engine::Log::Info("SuccessAD adType {}", Tallow::EnumToText(mAdType));
    DataMgr* data = DataMgr::Instance();
    if (data->mAdHooks.CountNoAdUse) data->mAdHooks.CountNoAdUse(mAdType);
    mCommonEvent.Invoke(true);
}

} // namespace Kiln
