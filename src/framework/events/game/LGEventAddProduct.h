#pragma once

#include "framework/events/GameEvent.h"

namespace Tallow {

// Products were added to a floor.
class LGEventAddProduct : public GameEvent {
public:
    LGEventAddProduct() = default;
    LGEventAddProduct(int aFactoryID, int aFloorID, int aProductID)
        : mFactoryID(aFactoryID), mFloorID(aFloorID), mProductID(aProductID) {}

    int mFactoryID = 0;
    int mFloorID = 0;
    int mProductID = 0;
};

} // namespace Tallow
