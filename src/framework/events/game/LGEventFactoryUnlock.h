#pragma once

#include "framework/events/GameEvent.h"

namespace Tallow {

// A factory was unlocked.
class LGEventFactoryUnlock : public GameEvent {
public:
    LGEventFactoryUnlock() = default;
    explicit LGEventFactoryUnlock(int aFactoryID)
        : mFactoryID(aFactoryID) {}

    int mFactoryID = 0;
};

} // namespace Tallow
