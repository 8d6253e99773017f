#pragma once

#include "framework/events/GameEvent.h"

#include <glm/vec3.hpp>

namespace Tallow {

// A product passing a check point earned mCoin; mTargetID is the floor, mPos the world position.
class LGEventEarnCoin : public GameEvent {
public:
    LGEventEarnCoin() = default;
    LGEventEarnCoin(int aFactoryID, int aTargetID, double aCoin, glm::vec3 aPos)
        : mFactoryID(aFactoryID), mTargetID(aTargetID), mCoin(aCoin), mPos(aPos) {}

    int mFactoryID = 0;
    int mTargetID = 0;
    double mCoin = 0.0;
    glm::vec3 mPos{0.0f};
};

} // namespace Tallow
