#pragma once

#include "economy/buff/BuffType.h"
#include "framework/reactive/CountDown.h"
#include "framework/save/LongCfgKey.h"

#include <cstdint>

namespace Tallow {
class Subject;
}

namespace Kiln {

// A buff with a stored wall-clock end time ("Buff_<type>_EndTime"), so it
// keeps running across restarts and while the game is closed. The subject
// is told when the buff starts or ends.
class BuffInfo {
public:
    BuffInfo(BuffType type, Tallow::Subject& onChange);

    bool IsEffect() const;
    int64_t LeftTime() const;
    double LeftTimeOfDouble() const;
    // Adds secs to what is left (from now when nothing is left); no cap.
    void OpenBuffer(int64_t secs);
    void LogicUpdate();
    void OnProcessBuff();

    BuffType mBuffType;
    Tallow::LongCfgKey mEndTime;
    Tallow::CountDown mCountDown;

private:
    Tallow::Subject& mOnChange;
};

} // namespace Kiln
