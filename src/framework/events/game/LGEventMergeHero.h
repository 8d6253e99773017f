/*
 * Describes a hero merge within one factory, as the resulting hero plus a list of hero IDs.
 */
#pragma once

#include "framework/events/GameEvent.h"

#include <utility>
#include <vector>

namespace Tallow {

// Heroes were merged into mNewHeroID.
class LGEventMergeHero : public GameEvent {
public:
    LGEventMergeHero() = default;
    LGEventMergeHero(int aFactoryID, int aNewHeroID, std::vector<int> aDelHeroIds)
        : mFactoryID(aFactoryID), mNewHeroID(aNewHeroID), mDelHeroIds(std::move(aDelHeroIds)) {}

    int mFactoryID = 0;
    int mNewHeroID = 0;
    // Owned by the event: the constructor moves its by-value argument in here.
    std::vector<int> mDelHeroIds;
};

} // namespace Tallow
