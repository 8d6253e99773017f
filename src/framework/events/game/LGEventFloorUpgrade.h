/*
 * Identifies the upgraded floor but carries no level, so a listener must get that from elsewhere.
 */
#pragma once

#include "framework/events/GameEvent.h"

namespace Tallow {

// A floor levelled up.
class LGEventFloorUpgrade : public GameEvent {
public:
    LGEventFloorUpgrade() = default;
    LGEventFloorUpgrade(int aFactoryID, int aFloorID)
        : mFactoryID(aFactoryID), mFloorID(aFloorID) {}

    int mFactoryID = 0;
    int mFloorID = 0;
};

} // namespace Tallow
