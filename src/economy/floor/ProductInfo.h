#pragma once

#include "framework/save/BoolCfgKey.h"
#include "framework/save/FloatCfgKey.h"
#include "framework/save/IntCfgKey.h"

#include <cstdint>

namespace Kiln {

class FloorInfo;

// One product character of a floor: its run-time id, the movement constants
// the product view reads, and the placement the view stores.
class ProductInfo {
public:
    explicit ProductInfo(FloorInfo* floor);

    // The process-wide id counter: starts at 0 every launch; after handing
    // out v it becomes v + 1, or 0 when that would be INT32_MAX.
    static int32_t SID() { return sSID; }
    static void SID(int32_t value) { sSID = value == INT32_MAX ? 0 : value; }
    static int32_t NextSID();

    int mFactoryID() const;
    float ConveyorSpeedBuff() const;
    float mFloorLevelBuff() const;
    float mMoveSpeed() const;
    float mStairPosY() const { return 1.0f; }
    float mStairPosZ() const { return -4.55f; }

    FloorInfo* mFloorInfo;
    int32_t mProductID;

    float mKeepDistance = 1.1f;
    float mClimbUpTime = 0.1f;
    float mClimbForwardTime = 0.3f;
    float mIncrementY_Up = 1.0f;
    float mIncrementZ_Up = 0.3f;
    float mIncrementY_Forward = -0.25f;
    float mIncrementZ_Forward = 0.97f;

    Tallow::FloatCfgKey mInitSplinePos;
    Tallow::IntCfgKey mSplineIndex;
    Tallow::BoolCfgKey mIsLeft;
    Tallow::BoolCfgKey mIsSetInit;

private:
    static inline int32_t sSID = 0;
};

} // namespace Kiln
