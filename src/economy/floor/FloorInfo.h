#pragma once

#include "economy/check/CheckResult.h"
#include "economy/floor/FloorMath.h"
#include "economy/floor/FloorState.h"
#include "economy/floor/ProductInfo.h"
#include "framework/events/game/LGEventEarnCoin.h"
#include "framework/reactive/StateVal.h"
#include "framework/save/IntCfgKey.h"
#include "framework/save/IntListCfgKey.h"
#include "framework/save/LongCfgKey.h"
#include "framework/util/ShortText.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace Kiln {

class FactoryInfo;
class RefFloor;

// The logic record of one floor: its state machine (locked, waiting for the
// unlock timer, unlocked), level 1..25 and prestige, the price value P, the
// unit price of one checkpoint pass, incomes and every cost.
class FloorInfo {
public:
    FloorInfo(FactoryInfo* factory, const RefFloor* ref);
    ~FloorInfo();
    FloorInfo(const FloorInfo&) = delete;
    FloorInfo& operator=(const FloorInfo&) = delete;

    int mRefFactoryID() const;
    int mRefFloorID() const;
    int mFloorNum() const;
    float mRefUnlockTime() const; // minutes
    bool mIsUnlock() const { return mState == FloorState::Unlock; }
    int mLevel() const { return mKeyLV.Val(); }
    int mPrestigeLv() const { return mKeyPrestigeLV.Val(); }

    double mUnitPrice();
    double mIncomeBasePerSec();
    double mIncomePerSec();
    float mBaseInterval() const;
    float mInterval() const;
    double mUnlockCost() const;
    double mUpgradeCost() const;
    static double GetPrestigeProfit(int lv);

    bool mIsMaxLevel() const { return mLevel() >= FloorMath::kMaxFloorLevel; }
    int mLevelStep() const;
    float mLevelStepProgress() const;
    int UpgradeStep() const;

    CheckResult CanUnlock() const;
    CheckResult mCanUpgrade() const;
    bool mCanSkipUnlockTime() const;
    bool mIsMaxPrestige() const { return mPrestigeLv() >= mFloorNum(); }

    bool TryUnlock();
    bool OnUnlocked();
    bool OnSuccessUnlocked();
    void TrySkipUnlockTimeByDiamond();
    void OnSuccessSkipUnlockTime();
    float mUnlockTimeLeftSecs() const;
    float mUnlockTimeProgress() const;
    int mSkipUnlockTimeDiamondCost() const;
    bool TryUpgrade();
    void OnSuccessUpgrade();
    void OnSuccessPrestigeUpgrade();

    // One checkpoint pass of a product, at the checkpoint's world position.
    void TriggerAddCoin(const glm::vec3& position);
    void AddProducts();
    ProductInfo* ProductOfID(int productID);
    void LogicUpdate();

    // Back to locked, level, prestige and timer 0 (factory level-up).
    void ResetForFactoryLevel();

    FactoryInfo* mFactoryInfo;
    const RefFloor* mRefFloor;
    float mProductMaxNum = 10.0f;
    std::vector<std::unique_ptr<ProductInfo>> mProductInfoList;
    Tallow::IntCfgKey mKeyLV;
    Tallow::IntCfgKey mKeyPrestigeLV;
    Tallow::LongCfgKey mKeyUnlockTime;
    FloorState mState = FloorState::Lock;
    // Shared by the floors of a factory in the store; each floor loads its
    // own copy at construction.
    Tallow::IntListCfgKey mKeyProductIDs;
    Tallow::StateVal<double> mStateUnitPrice;

private:
    double ComputePrice();
    double LevelMul() const;
    bool IsCurrentFactory() const;

    Tallow::LGEventEarnCoin mEarnEvent;
    // The price text of the last logged computation and its value.
    Tallow::ShortText mPriceText;
    double mPriceTextValue = 0.0;
    bool mPriceTextValid = false;
};

} // namespace Kiln
