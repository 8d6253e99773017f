#pragma once

#include "economy/check/CheckResult.h"
#include "economy/factory/FactoryMath.h"
#include "economy/floor/FloorInfo.h"
#include "economy/upgrade/ProfitCache.h"
#include "framework/save/BoolCfgKey.h"
#include "framework/save/DoubleCfgKey.h"
#include "framework/save/IntCfgKey.h"

#include <map>
#include <memory>
#include <vector>

namespace Kiln {

class RefFactory;
class RefFloor;

// One factory: its floors, level, unlocked flag and the pile of coins its
// floors earned and nobody collected yet.
class FactoryInfo {
public:
    FactoryInfo(const RefFactory* ref, const std::vector<const RefFloor*>& floors);
    ~FactoryInfo();
    FactoryInfo(const FactoryInfo&) = delete;
    FactoryInfo& operator=(const FactoryInfo&) = delete;

    int mRefFactoryID() const;
    bool mIsSelected() const;
    bool mIsUnlock() const { return mKeyUnlocked.Val(); }
    int mUnlockedFloorNum() const;
    bool mIsCompleted() const { return mUnlockedFloorNum() == FactoryMath::kFloorsPerFactory; }
    FloorInfo* FloorInfoOfID(int floorID);
    // The lowest floor that is not unlocked yet (locked or waiting).
    FloorInfo* mFirstUnlockedFloor();

    int mLevel() const { return mKeyLV.Val(); }
    bool mIsMaxLevel() const { return mLevel() >= FactoryMath::kMaxFacLevel; }
    double mUpgradeCost() const;
    double mLevelMul() const;
    CheckResult CanUpgradeFactory() const;
    bool TryUpgradeFactory();
    void OnUpgradeSuccess();

    double mIncomeBasePerSec();
    double mIncomePerSec();
    float mSpeedMulti() const;
    // The research profit on its belt speed (0 without research); every
    // product reads it every frame.
    float ConveyorProfit() const { return mConveyorProfit.Get(mRefFactoryID()); }

    // The uncollected pile. It changes on every checkpoint pass, so it is
    // kept in memory and written to its key once per frame (and whenever it
    // is collected or the game goes away), not on every pass.
    double mCoin() const { return mPile; }
    void AddCoin(double gain);
    double CollectCoin();
    void SyncCoinKey();

    // Unlocks the factory (first run, or a paid unlock).
    void Init();
    void LogicUpdate();

    const RefFactory* mRefFactory;
    Tallow::BoolCfgKey mKeyUnlocked;
    Tallow::IntCfgKey mKeyLV;
    Tallow::DoubleCfgKey mKeyCoin;
    // Not per factory: every factory shares the stored reveal step.
    Tallow::IntCfgKey mFloorUpgradeStep;
    std::map<int, std::unique_ptr<FloorInfo>> mFloorDic;

private:
    // The floors of mFloorDic in its order, for the per-frame pass.
    std::vector<FloorInfo*> mFloorOrder;
    double mPile = 0.0;
    bool mPileDirty = false;
    ProfitCache mConveyorProfit{ProfitType::ConveyorSpeed};
};

} // namespace Kiln
