/*
 * Tells bus listeners which hero joined which factory; a default-built event carries 0 for both
 * IDs.
 */
#pragma once

#include "framework/events/GameEvent.h"

namespace Tallow {

// A hero was added.
class LGEventAddHero : public GameEvent {
public:
    LGEventAddHero() = default;
    LGEventAddHero(int aFactoryID, int aHeroID)
        : mFactoryID(aFactoryID), mHeroID(aHeroID) {}

    int mFactoryID = 0;
    int mHeroID = 0;
};

} // namespace Tallow
