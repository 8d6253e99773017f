#pragma once

#include "framework/events/GameEvent.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace Kiln {
// Defined with the coin balance; declared here with its exact underlying type
// so the event can carry it by value without depending on the economy.
enum class CurrencyType : int32_t;
} // namespace Kiln

namespace Tallow {

// Asks the coin window to fly mCount icons of the currency from mStart (world
// position), scattered within mRadius, to the balance display.
class LGCoinFly : public GameEvent {
public:
    // Spread used when the raiser gives no radius.
    static constexpr float kDefaultRadius = 0.75f;

    LGCoinFly() = default;
    LGCoinFly(Kiln::CurrencyType aCurrencyType, glm::vec3 aStart, int aCount)
        : mCurrencyType(aCurrencyType), mStart(aStart), mCount(aCount) {}
    LGCoinFly(Kiln::CurrencyType aCurrencyType, glm::vec3 aStart, float aRadius, int aCount)
        : mCurrencyType(aCurrencyType), mStart(aStart), mRadius(aRadius), mCount(aCount) {}

    Kiln::CurrencyType mCurrencyType{};
    glm::vec3 mStart{0.0f};
    float mRadius = kDefaultRadius;
    int mCount = 0;
};

} // namespace Tallow
