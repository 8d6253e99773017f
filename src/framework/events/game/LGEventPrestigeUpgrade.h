#pragma once

#include "framework/events/GameEvent.h"

namespace Tallow {

// A floor's prestige level rose.
class LGEventPrestigeUpgrade : public GameEvent {
public:
    LGEventPrestigeUpgrade() = default;
    LGEventPrestigeUpgrade(int aFactoryID, int aFloorID)
        : mFactoryID(aFactoryID), mFloorID(aFloorID) {}

    int mFactoryID = 0;
    int mFloorID = 0;
};

} // namespace Tallow
