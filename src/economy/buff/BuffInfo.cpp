/*
 * Tracks one buff by comparing a stored end stamp with the clock in whole seconds. OpenBuffer
 * moves the stamp forward, and LogicUpdate ticks a countdown whose callback resets it after
 * expiry. Both write the stamp before announcing, so listeners read the new state.
 */
#include "economy/buff/BuffInfo.h"

#include "framework/reactive/Subject.h"
#include "framework/send/Send.h"
#include "framework/util/Util.h"
#include "platform/Log.h"

#include <algorithm>
#include <any>
#include <string>

namespace Kiln {

BuffInfo::BuffInfo(BuffType type, Tallow::Subject& onChange)
    : mBuffType(type),
      mEndTime("Buff_" + std::string(BuffTypeName(type)) + "_EndTime", 0, Tallow::kStampBounds),
      mCountDown(1.0f, [this] { OnProcessBuff(); }, "BuffInfo"),
      mOnChange(onChange) {}

bool BuffInfo::IsEffect() const { return mEndTime.Val() > Tallow::Util::CurrentSeconds(); }

int64_t BuffInfo::LeftTime() const { return mEndTime.Val() - Tallow::Util::CurrentSeconds(); }

double BuffInfo::LeftTimeOfDouble() const {
    return static_cast<double>(mEndTime.Val()) - Tallow::Util::CurrentSecondsOfDouble();
}

void BuffInfo::OpenBuffer(int64_t secs) {
    // At time 1000, adding 60 turns a running end of 1030 into 1090 and an expired one of 900 into
    // 1060.
    mEndTime.Val(std::max(mEndTime.Val(), Tallow::Util::CurrentSeconds()) + secs);
    Tallow::Send::SendMsg(Tallow::SendType::BuffChange, {std::any(true)});
    mOnChange.Notify();
}

void BuffInfo::LogicUpdate() {
    // An expired stamp stays nonzero and keeps ticking until OnProcessBuff sets it to 0, so the
    // end is announced once.
    if (mEndTime.Val() >= 1) mCountDown.Tick();
}

void BuffInfo::OnProcessBuff() {
    if (IsEffect()) return;
    Engine::Log::Info("OnProcessBuff mBuffType {0} EndTime{1} Timeout", BuffTypeName(mBuffType), mEndTime.Val());
    mEndTime.Val(0);
    Tallow::Send::SendMsg(Tallow::SendType::BuffChange, {std::any(false)});
    mOnChange.Notify();
}

} // namespace Kiln
