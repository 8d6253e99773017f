#pragma once

#include "framework/events/GameEvent.h"

namespace Tallow {

// An achievement of the factory became completable.
class LGAchievementCanComplete : public GameEvent {
public:
    LGAchievementCanComplete() = default;
    explicit LGAchievementCanComplete(int aFactoryID)
        : mFactoryID(aFactoryID) {}

    int mFactoryID = 0;
};

} // namespace Tallow
