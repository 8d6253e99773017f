/*
 * Gives each new product a run-time id, names its four placement save keys from that id and the
 * factory id, and works out its speed afresh from the floor and factory on each call. The
 * constructor and the getters go through the floor pointer without a null test, so the floor must
 * exist first and outlive the product.
 */
#include "economy/floor/ProductInfo.h"

#include "economy/factory/FactoryInfo.h"
#include "economy/floor/FloorInfo.h"
#include "economy/floor/FloorMath.h"

#include <string>

namespace Kiln {

namespace {

std::string PlacementKey(int facID, int productID, const char* name) {
    return "Fac_" + std::to_string(facID) + "_Product_" + std::to_string(productID) + "_" + name;
}

} // namespace

int32_t ProductInfo::NextSID() {
    int32_t value = sSID;
    SID(value + 1);
    return value;
}

// The id is taken before the keys are named, since they carry it.
ProductInfo::ProductInfo(FloorInfo* floor)
    : mFloorInfo(floor),
      mProductID(NextSID()),
      mInitSplinePos(PlacementKey(floor->mRefFactoryID(), mProductID, "SplinePos"), 0.0f),
      mSplineIndex(PlacementKey(floor->mRefFactoryID(), mProductID, "SplineIndex"), 0),
      mIsLeft(PlacementKey(floor->mRefFactoryID(), mProductID, "IsLeft"), true),
      mIsSetInit(PlacementKey(floor->mRefFactoryID(), mProductID, "IsSetInit"), false) {}

int ProductInfo::mFactoryID() const { return mFloorInfo->mRefFactoryID(); }

float ProductInfo::ConveyorSpeedBuff() const {
    return 1.0f + mFloorInfo->mFactoryInfo->ConveyorProfit();
}

float ProductInfo::mFloorLevelBuff() const { return FloorMath::FloorLevelBuff(mFloorInfo->mLevel()); }

// The conveyor buff scales the whole sum, while the other bonuses add inside it: conveyor profit
// 0.5, level buff 1 and speed multi 1 give 1.5 * (4 + 1 + 2) = 10.5.
float ProductInfo::mMoveSpeed() const {
    return ConveyorSpeedBuff() * (4.0f + mFloorLevelBuff() + 2.0f * mFloorInfo->mFactoryInfo->mSpeedMulti());
}

} // namespace Kiln
