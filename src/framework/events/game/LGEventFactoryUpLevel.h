#pragma once

#include "framework/events/GameEvent.h"

namespace Tallow {

// A factory levelled up.
class LGEventFactoryUpLevel : public GameEvent {
public:
    LGEventFactoryUpLevel() = default;
    explicit LGEventFactoryUpLevel(int aFactoryID)
        : mFactoryID(aFactoryID) {}

    int mFactoryID = 0;
};

} // namespace Tallow
