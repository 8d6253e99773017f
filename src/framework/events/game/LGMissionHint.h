#pragma once

#include "framework/events/GameEvent.h"

namespace Tallow {

// The mission hint count was refreshed.
class LGMissionHint : public GameEvent {
public:
    LGMissionHint() = default;
    explicit LGMissionHint(int aNum)
        : mNum(aNum) {}

    int mNum = 0;
};

} // namespace Tallow
