#pragma once

#include "framework/events/GameEvent.h"

namespace Tallow {

// A floor's lock state or unlock timer state changed.
class LGEventFloorStateChange : public GameEvent {
public:
    LGEventFloorStateChange() = default;
    LGEventFloorStateChange(int aFactoryID, int aFloorID)
        : mFactoryID(aFactoryID), mFloorID(aFloorID) {}

    int mFactoryID = 0;
    int mFloorID = 0;
};

} // namespace Tallow
