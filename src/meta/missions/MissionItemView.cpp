/*
 * Draws one mission slot as a list row and slides it when its mission is claimed. SetData takes
 * the slot, places the background and calls Refresh for the texts, bar and button. A click sends
 * icons to the balance and passes the slot index to MissionMgr. Remove slides the background out
 * and sets mRemoved, which tells the next SetData to slide the new mission in.
 */
#include "meta/missions/MissionItemView.h"

#include "data/CommonAdType.h"
#include "economy/coin/CurrencyType.h"
#include "framework/events/game/LGCoinFly.h"
#include "framework/util/FrameworkUtil.h"
#include "framework/util/Util.h"
#include "meta/messages/CoinWindow.h"
#include "meta/missions/MissionInfo.h"
#include "meta/missions/MissionMgr.h"
#include "platform/motion/TransformTweens.h"
#include "platform/motion/Tween.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "widgets/reward/ConditionBtn.h"

namespace Kiln {

namespace {

// As many icons as a mission reward always flies to the balance.
constexpr int kFlyCount = 20;

} // namespace

void MissionItemView::Awake() {
    // mListening keeps a repeated Awake from adding the handler again, which could turn one click
    // into two claims.
    if (btnComplete && !mListening) {
        btnComplete->mCommonEvent.Add(this, &MissionItemView::OnCompleteClick);
        mListening = true;
    }
}

void MissionItemView::OnDestroy() {
    // The slide works on goBg and may carry a callback, so it is ended before the row goes.
    if (mMove) mMove->Kill(false);
    if (btnComplete && mListening) btnComplete->mCommonEvent.Remove(this, &MissionItemView::OnCompleteClick);
    mListening = false;
}

void MissionItemView::SetData(MissionInfo* info) {
    if (goBg) {
        glm::vec3 p = goBg->transform()->localPosition();
        if (mRemoved) {
            // The slot's next mission comes in from the side it left by.
            mRemoved = false;
            // With the default offset of 750 the background starts at x = -750 and reaches 0 after
            // kSlideSecs.
            p.x = -offsetBgX;
            goBg->transform()->localPosition(p);
            MoveBg(0.0f, nullptr);
        } else if (!IsSliding()) {
            // A row at rest is put back in place, but one that is still sliding is left alone, so
            // binding it again doesn't cut the slide short.
            p.x = 0.0f;
            goBg->transform()->localPosition(p);
        }
    }
    mMissionInfo = info;
    Refresh();
    // Refresh returns early for an empty slot and leaves the old texts standing, so the row has to
    // be hidden.
    gameObject()->SetActive(info && info->MissionType() != MissionType::Null);
}

void MissionItemView::Refresh() {
    if (!mMissionInfo || mMissionInfo->MissionType() == MissionType::Null) return;
    const MissionInfo& m = *mMissionInfo;
    Tallow::Util::SetText(txtDesc, m.mDesc.Val(), FrameworkUtil::ShortStr(m.mTarget.Val()));
    // The bar stops at full; the text shows the real count.
    Tallow::Util::SetText(txtProgress, "{0}/{1}", FrameworkUtil::ShortStr(m.mData.Val()),
                          FrameworkUtil::ShortStr(m.mTarget.Val()));
    if (imgProgress) imgProgress->fillAmount = m.mProgress();
    if (btnComplete)
        btnComplete->RefreshAD(m.CanComplete(), static_cast<double>(m.mReward.Val()), CommonAdType::CommonAD_MissionSkip);
}

void MissionItemView::Remove(std::function<void()> done) {
    mRemoved = true;
    // Ends a slide that is still running, or two tweens would write the same position.
    if (mMove) mMove->Kill(false);
    MoveBg(offsetBgX, std::move(done));
}

bool MissionItemView::IsSliding() const { return mMove && mMove->IsActive(); }

void MissionItemView::MoveBg(float x, std::function<void()> done) {
    // With nothing to move, or no tween below, done runs at once, so a caller waiting for the
    // slide isn't left hanging.
    if (!goBg) {
        if (done) done();
        return;
    }
    // Starts from the current position, so y and z stay as they are.
    glm::vec3 end = goBg->transform()->localPosition();
    end.x = x;
    mMove = Engine::TransformTweens::LocalMove(goBg->transform(), end, kSlideSecs);
    if (!mMove) {
        if (done) done();
        return;
    }
    if (done) mMove->OnComplete(std::move(done));
}

void MissionItemView::OnCompleteClick(bool /*isAD*/) {
    if (!mMissionInfo || mMissionInfo->MissionType() == MissionType::Null) return;
    // The reward is read and the icons are sent before the mission is completed, while the slot
    // still holds this mission.
    const Tallow::RewardType reward = mMissionInfo->mRewardType.Val();
    const bool coins = reward == Tallow::RewardType::Coin || reward == Tallow::RewardType::DynamicCoin;
    if ((coins || reward == Tallow::RewardType::Diamond) && btnComplete) {
        // The default radius is in scene units and is scaled for the interface: a radius of 2
        // would become 120. Other reward types send no icons.
        if (CoinWindow* balance = CoinWindow::Instance())
            balance->FlyFromInterface(coins ? CurrencyType::Cash : CurrencyType::Diamond,
                                      btnComplete->transform()->position(),
                                      Tallow::LGCoinFly::kDefaultRadius * CoinWindow::kUnitsPerSceneUnit, kFlyCount);
    }
    // A plain claim and an advert skip both end here; the flag that tells them apart is ignored.
    if (MissionMgr::IsEnabled && MissionMgr::HasInstance())
        MissionMgr::Instance()->OnCompleteMission(mMissionInfo->MissionIndex);
}

} // namespace Kiln
