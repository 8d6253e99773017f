#pragma once

#include "framework/events/GameEvent.h"

namespace Tallow {

// The player confirmed a prestige upgrade of the floor.
class UIEventPrestigeUpgrade : public GameEvent {
public:
    UIEventPrestigeUpgrade() = default;
    UIEventPrestigeUpgrade(int aFactoryID, int aFloorID)
        : mFactoryID(aFactoryID), mFloorID(aFloorID) {}

    int mFactoryID = 0;
    int mFloorID = 0;
};

} // namespace Tallow
