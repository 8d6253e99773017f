/*
 * Pairs a factory ID with an achievement ID; both are plain ints, so swapped arguments would
 * compile unnoticed.
 */
#pragma once

#include "framework/events/GameEvent.h"

namespace Tallow {

// An achievement was completed.
class LGAchievementCompleted : public GameEvent {
public:
    LGAchievementCompleted() = default;
    LGAchievementCompleted(int aFactoryID, int aAchievementID)
        : mFactoryID(aFactoryID), mAchievementID(aAchievementID) {}

    int mFactoryID = 0;
    int mAchievementID = 0;
};

} // namespace Tallow
