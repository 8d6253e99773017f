/*
 * Draws one achievement row and handles its claim button. SetData binds the row to an achievement
 * and redraws it; Refresh can be called again whenever the count or state has changed. The row
 * does not own the data, which must stay alive while it is bound.
 */
#include "meta/achievements/AchievementItemView.h"

#include "framework/ui/KyButton.h"
#include "framework/util/Util.h"
#include "meta/achievements/AchievementCompleteWindow.h"
#include "meta/achievements/AchievementData.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "refdata/tables/achievements/RefAchievement.h"

#include <algorithm>

namespace Kiln {

namespace {

void Show(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

} // namespace

void AchievementItemView::Awake() {
    // mListening keeps a repeated Awake from adding the handler twice, which would run a claim
    // click twice.
    if (btnClaim && !mListening) {
        btnClaim->onClick().Add(this, &AchievementItemView::OnClaimClick);
        mListening = true;
    }
}

void AchievementItemView::OnDestroy() {
    if (btnClaim && mListening) btnClaim->onClick().Remove(this, &AchievementItemView::OnClaimClick);
    mListening = false;
}

void AchievementItemView::SetData(AchievementData* data) {
    mAchievementData = data;
    Refresh();
}

void AchievementItemView::Refresh() {
    if (!mAchievementData) return;
    const AchievementData& a = *mAchievementData;
    const RefAchievement& ref = *a.mRefAchievement;
    Tallow::Util::SetText(txtReward, "Reward: profit +{0}", Tallow::Util::PercentStr(ref.Profit));
    Tallow::Util::SetText(txtDesc, ref.Desc, a.mCondition());
    Tallow::Util::SetText(txtProgress, "{0}/{1}", a.mCurValue(), a.mCondition());
    // The count can exceed the target, for example 12 of 10 after SetValue, so the bar is held at
    // full.
    if (imgProgress) imgProgress->fillAmount = std::clamp(a.mProgress(), 0.0f, 1.0f);
    const bool done = a.mState() == AchievementState::Complete;
    Show(goCompleted, done);
    if (btnClaim) btnClaim->gameObject()->SetActive(!done);
    // A claimed row also fails mCanComplete, so goInactive is shown on it together with
    // goCompleted.
    Show(goInactive, !a.mCanComplete());
    if (btnClaim) btnClaim->interactable = a.mCanComplete();
}

void AchievementItemView::OnClaimClick() {
    // Checked again at the click, since the state may have changed after the last Refresh.
    if (!mAchievementData || !mAchievementData->mCanComplete()) return;
    mAchievementData->Complete();
    AchievementCompleteWindow::ShowComplete(*mAchievementData);
}

} // namespace Kiln
