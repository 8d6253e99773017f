#pragma once

#include "framework/events/GameEvent.h"

namespace Tallow {

// A mission was completed.
class LGMissionReward : public GameEvent {
public:
    LGMissionReward() = default;
    explicit LGMissionReward(int aMissionIndex)
        : mMissionIndex(aMissionIndex) {}

    int mMissionIndex = 0;
};

} // namespace Tallow
