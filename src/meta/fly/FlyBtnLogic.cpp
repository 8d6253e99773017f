/*
 * Times one side button and announces its changes. Opening and closing both reset the passed time
 * and send ShowFlyBtn with the reward kind and a bool for shown or hidden. UpdateFlyBtn adds frame
 * time only while the button is shown.
 */
#include "meta/fly/FlyBtnLogic.h"

#include "data/DataMgr.h"
#include "framework/send/Send.h"
#include "meta/fly/FlyMgr.h"
#include "platform/Time.h"

#include <any>

namespace Kiln {

void FlyBtnLogic::OpenFlyBtn() {
    if (IsShowFlyBtn) return;
    IsShowFlyBtn = true;
    mFlyBtnPassTime = 0.0f;
    Tallow::Send::SendMsg(Tallow::SendType::ShowFlyBtn, {std::any(mFlyRewardType), std::any(true)});
}

void FlyBtnLogic::CloseFlyBtn() {
    IsShowFlyBtn = false;
    mFlyBtnPassTime = 0.0f;
    Tallow::Send::SendMsg(Tallow::SendType::ShowFlyBtn, {std::any(mFlyRewardType), std::any(false)});
}

void FlyBtnLogic::UpdateFlyBtn() {
    if (!IsShowFlyBtn) return;
    mFlyBtnPassTime += Engine::Time::deltaTime();
    // The limit is read each frame, so a change also affects a button already shown. With a limit
    // of 60 and 45 passed, 15 seconds are left.
    if (mFlyBtnPassTime >= static_cast<float>(DataMgr::Instance()->MaxAdBtnSecs)) {
        CloseFlyBtn();
    } else if (mFlyRewardType == FlyRewardType::AddHero && FlyMgr::HasInstance() &&
               FlyMgr::Instance()->mFuncCheckAddHero && !FlyMgr::Instance()->mFuncCheckAddHero()) {
        CloseFlyBtn();
    }
}

float FlyBtnLogic::mFlyBtnLeftTime() const {
    return IsShowFlyBtn ? static_cast<float>(DataMgr::Instance()->MaxAdBtnSecs) - mFlyBtnPassTime : 0.0f;
}

} // namespace Kiln
