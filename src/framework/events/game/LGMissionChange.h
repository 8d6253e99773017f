#pragma once

#include "framework/events/GameEvent.h"

namespace Tallow {

// A mission made progress or was reset.
class LGMissionChange : public GameEvent {
public:
    LGMissionChange() = default;
    explicit LGMissionChange(int aMissionIndex)
        : mMissionIndex(aMissionIndex) {}

    int mMissionIndex = 0;
};

} // namespace Tallow
