/*
 * Names an unlocked floor by factory and floor ID together; the constructor takes the factory
 * first.
 */
#pragma once

#include "framework/events/GameEvent.h"

namespace Tallow {

// A floor was unlocked.
class LGEventFloorUnlock : public GameEvent {
public:
    LGEventFloorUnlock() = default;
    LGEventFloorUnlock(int aFactoryID, int aFloorID)
        : mFactoryID(aFactoryID), mFloorID(aFloorID) {}

    int mFactoryID = 0;
    int mFloorID = 0;
};

} // namespace Tallow
