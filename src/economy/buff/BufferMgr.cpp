/*
 * Init copies the tuning and creates the auto-collect countdown and the profit buff, so it must
 * run before LogicUpdate or the profit queries, which use those objects without a null test.
 * Opening boost or auto-collect zeroes its elapsed time and raises a flag; the update adds frame
 * time until the limit, then drops the flag and sends a message. The countdown collects nothing
 * itself, it broadcasts a trigger for listeners.
 */
#include "economy/buff/BufferMgr.h"

#include "framework/events/EventManager.h"
#include "framework/events/game/LGEventAutoCollectTrigger.h"
#include "framework/send/Send.h"
#include "economy/hook/EconomyHooks.h"
#include "data/DataMgr.h"
#include "platform/Time.h"

#include <any>

namespace Kiln {

void BufferMgr::ReadTuning() {
    const DataMgr& tuning = *DataMgr::Instance();
    MaxAutoCollectSecs = tuning.MaxAutoCollectSecs;
    IntervalOfAutoCollectSecs = tuning.IntervalOfAutoCollectSecs;
    MAX_BOOST_TIME = tuning.MAX_BOOST_TIME;
    MaxProfitSecs = tuning.MaxProfitSecs;
}

void BufferMgr::Init() {
    // Tuning comes first because the countdown interval and both limits below are built from it.
    ReadTuning();
    mAutoCountDown = std::make_unique<Tallow::CountDown>(
        IntervalOfAutoCollectSecs,
        [] {
            static Tallow::LGEventAutoCollectTrigger trigger;
            Tallow::EventManager::Broadcast(trigger);
        },
        "AutoCollect");
    // Adding 0 sets the plain tuned limits. Left at their initial 0, an opened buff would end on
    // its first update.
    ResetMaxAutoCollectTimeByAdd(0.0f);
    ResetMaxBoostTimeByAdd(0.0f);
    mProfitBuff = std::make_unique<BuffInfo>(BuffType::Profit_2, mProfitSubject);
    IsEnabled = true;
}

void BufferMgr::LogicUpdate() {
    UpdateAutoCollect();
    UpdateBoost();
    mProfitBuff->LogicUpdate();
}

void BufferMgr::UpdateAutoCollect() {
    if (!AutoCollectOpen) return;
    mAutoCollectTime += Engine::Time::deltaTime();
    if (mAutoCollectTime >= mRealMaxAutoCollectTime) {
        mAutoCollectTime = 0.0f;
        AutoCollectOpen = false;
        Tallow::Send::SendMsg(Tallow::SendType::AutoCollectOpen, {std::any(false)});
    }
    // The frame that ends the buff still counts towards its last collect.
    mAutoCountDown->Tick();
}

void BufferMgr::UpdateBoost() {
    if (!BoostOpen) return;
    boostTime += Engine::Time::deltaTime();
    if (mRealMaxBoostTime <= boostTime) {
        boostTime = 0.0f;
        BoostOpen = false;
        Tallow::Send::SendMsg(Tallow::SendType::SpeedBoostOpen, {std::any(false)});
    }
}

void BufferMgr::ResetMaxAutoCollectTimeByAdd(float addSecs) {
    // Extra seconds go on the tuned base, not on the current limit: with a base of 60, calls with
    // 30 and then 10 leave 70, not 100.
    mRealMaxAutoCollectTime = static_cast<float>(MaxAutoCollectSecs) + addSecs;
}

void BufferMgr::ResetMaxBoostTimeByAdd(float addSecs) { mRealMaxBoostTime = MAX_BOOST_TIME + addSecs; }

void BufferMgr::OpenAutoCollect() {
    AutoCollectOpen = true;
    mAutoCollectTime = 0.0f;
    Tallow::Send::SendMsg(Tallow::SendType::AutoCollectOpen, {std::any(true)});
}

// Elapsed time is 0 while the buff is closed, so this then gives the full limit; AutoCollectOpen
// tells whether it is running.
float BufferMgr::GetAutoCollectTime() const { return mRealMaxAutoCollectTime - mAutoCollectTime; }

void BufferMgr::OpenBoost() {
    BoostOpen = true;
    boostTime = 0.0f;
    Tallow::Send::SendMsg(Tallow::SendType::SpeedBoostOpen, {std::any(true)});
}

float BufferMgr::GetBoostTime() const { return mRealMaxBoostTime - boostTime; }

float BufferMgr::GetBoostSpeedMul() const { return BoostOpen ? Boost_Mul : 1.0f; }

bool BufferMgr::ProfitOpen() const { return mProfitBuff->IsEffect(); }

float BufferMgr::QueryProfitMulti() const { return mProfitBuff->IsEffect() ? 2.0f : 1.0f; }

float BufferMgr::QueryProfitMultiTime() const {
    if (!mProfitBuff->IsEffect()) return 0.0f;
    // The clock is read again here with fractions, so the end may pass after the IsEffect test;
    // the clamp below keeps the result from going negative.
    auto left = static_cast<float>(mProfitBuff->LeftTimeOfDouble());
    return left > 0.0f ? left : 0.0f;
}

float BufferMgr::mRealMaxProfitSecs() const { return static_cast<float>(MaxProfitSecs); }

void BufferMgr::OpenProfitBuff(int secs) {
    if (secs == -1) secs = MaxProfitSecs;
    mProfitBuff->OpenBuffer(secs);
}

} // namespace Kiln
