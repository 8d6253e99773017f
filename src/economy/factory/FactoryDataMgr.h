#pragma once

#include "economy/check/CheckResult.h"
#include "economy/factory/FactoryMath.h"
#include "economy/factory/FactoryInfo.h"
#include "economy/factory/IModeFacory.h"
#include "economy/factory/IModeIncome.h"
#include "framework/save/IntCfgKey.h"
#include "framework/singleton/LogicSingleton.h"

#include <map>
#include <memory>

namespace Tallow {
class LGEventAutoCollectTrigger;
class UIEventPrestigeUpgrade;
}

namespace Kiln {

// Owns every factory, which one is on screen, and the factory unlocks.
class FactoryDataMgr : public Tallow::LogicSingleton<FactoryDataMgr>, public IModeIncome, public IModeFacory {
public:
    static constexpr int MAX_FAC_LEVEL = FactoryMath::kMaxFacLevel;
    static constexpr int MAX_FLOOR_COUNT = FactoryMath::kFloorsPerFactory;
    static constexpr int MAX_FLOOR_LEVEL = FloorMath::kMaxFloorLevel;

    FactoryDataMgr();
    ~FactoryDataMgr();

    void Init() override;
    void Clear() override {}
    void LogicUpdate() override;

    int CurFacID() override { return mKeyCurFacID->Val(); }
    FactoryInfo* CurFactoryInfo() { return FactoryOfID(CurFacID()); }
    FactoryInfo* FactoryOfID(int facID);
    FactoryInfo* NextFactoryInfo() { return FactoryOfID(CurFacID() + 1); }

    double IncomeBasePerSec() override;
    double IncomePerSec();

    bool IsShowPre();
    bool IsShowNext();
    bool IsShowUnlock();
    // Steps the current id by one without a range check; callers offer the
    // move only when IsShowNext / IsShowPre allow it.
    void NextFactor(bool isNext);

    double UnlockCost(int facID);
    // Requires the previous factory to be complete.
    CheckResult CanUnlock(int facID);
    bool TryUnlock(int facID);
    // Coins only.
    CheckResult CanUnlockByGlobal(int facID);
    bool TryUnlockByGlobal(int facID);
    bool mCanUnlock() override { return CanUnlock(CurFacID()).mSuccess; }
    bool UnlockCurWorld() override;
    bool UnlockAndEnter(int facID);

    // Writes every pile that changed since the last frame to its key; the
    // game calls it before it goes away so a save holds the last coins.
    void SyncCoinKeys();

    // Developer actions on the current factory.
    void DebugFullLevelAll();    // every floor unlocked and at level 25
    void DebugFullLevelRandom(); // every floor unlocked, random extra levels
    void DebugUnlockAllFloors(); // every floor unlocked, levels unchanged

    std::map<int, std::unique_ptr<FactoryInfo>> mFactoryDic;
    std::unique_ptr<Tallow::IntCfgKey> mKeyCurFacID;
    int MaxFactoryID = 1;
    int MinFactoryID = 1;

private:
    void OnPrestigeUpgrade(const Tallow::UIEventPrestigeUpgrade& evt);
    void OnAutoCollect(const Tallow::LGEventAutoCollectTrigger& evt);
    CheckResult CheckCoinsAndLock(int facID);
    bool PayAndInit(int facID, const CheckResult& check);
    // Marks the current factory unlocked and unlocks its locked floors.
    FactoryInfo* DebugUnlockCurrent();
};

} // namespace Kiln
