/*
 * Refreshes the reward variant of the button: locked hides it, another failure offers the advert,
 * and success enables the normal press.
 */
#include "widgets/reward/ConditionBtn.h"

#include "framework/ui/KyButton.h"
#include "framework/util/FrameworkUtil.h"
#include "framework/util/Util.h"
#include "platform/scene/GameObject.h"

namespace Kiln {

void ConditionBtn::RefreshAD(const CheckResult& checkResult, double reward, bool forceDisableAD, CommonAdType adType) {
    // Stored before the early returns, because WantsAD and the advert call read them at the moment
    // of a press.
    mCheckResult = checkResult;
    mAdType = adType;
    if (checkResult.mCheckStatus == CheckStatus::Fail_Locked) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    Tallow::Util::SetText(txtReward, "{0}", FrameworkUtil::ShortStr(reward));
    // With adverts disabled a failed check falls through to the lines below, which leave the
    // button shown but not pressable and without its badge.
    if (!checkResult.mSuccess && !forceDisableAD) {
        ShowAdPath(false);
        return;
    }
    if (btnMain) btnMain->interactable = checkResult.mSuccess;
    if (goADInfo) goADInfo->SetActive(false);
}

} // namespace Kiln
