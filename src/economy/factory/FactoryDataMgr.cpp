/*
 * Builds a FactoryInfo for each factory row, keeps the saved current ID within the known range and
 * sums income over all factories. An unlock passes through a check, then PayAndInit, which spends
 * the coins and starts the factory; the outer calls then announce it and, in UnlockAndEnter, move
 * the current ID. Prestige and auto-collect events reach the current factory alone. Init needs the
 * reference tables filled and, for a new game, a coin bean ready.
 */
#include "economy/factory/FactoryDataMgr.h"

#include "economy/coin/CoinBean.h"
#include "economy/coin/CoinMgr.h"
#include "economy/coin/Money.h"
#include "economy/hook/EconomyHooks.h"
#include "framework/events/EventManager.h"
#include "framework/events/game/LGEventAutoCollectTrigger.h"
#include "framework/events/game/UIEventPrestigeUpgrade.h"
#include "framework/send/Send.h"
#include "framework/util/Util.h"
#include "platform/Log.h"
#include "refdata/tables/RefFactory.h"
#include "refdata/tables/RefFloor.h"

#include <algorithm>
#include <vector>

namespace Kiln {

FactoryDataMgr::FactoryDataMgr() = default;
FactoryDataMgr::~FactoryDataMgr() = default;

void FactoryDataMgr::Init() {
    // Grouping the floors first takes one pass over the floor table instead of one per factory.
    std::map<int, std::vector<const RefFloor*>> floorsByFactory;
    for (const auto& [id, floor] : RefFloor::cacheMap()) floorsByFactory[floor->Factory].push_back(floor.get());

    bool first = true;
    for (const auto& [id, record] : RefFactory::cacheMap()) {
        const RefFactory* factory = record.get();
        const auto& floors = floorsByFactory[factory->Index];
        // A factory without floor rows is logged but still built, with an empty list.
        if (floors.empty()) Engine::Log::Error("Factory {0} has no floor rows", factory->Index);
        mFactoryDic[factory->Index] = std::make_unique<FactoryInfo>(factory, floors);
        // The first row seeds both bounds, so the members' earlier values cannot distort the
        // range.
        MaxFactoryID = first ? factory->Index : std::max(MaxFactoryID, factory->Index);
        MinFactoryID = first ? factory->Index : std::min(MinFactoryID, factory->Index);
        first = false;
    }

    mKeyCurFacID = std::make_unique<Tallow::IntCfgKey>("Fac_CurFacID", 1);
    // With factories 1 to 3, a saved 7 becomes 3 and a saved 0 becomes 1; the corrected ID is
    // written back.
    int cur = std::max(std::min(mKeyCurFacID->Val(), MaxFactoryID), MinFactoryID);
    mKeyCurFacID->Val(cur);

    // A new game shows as factory 1 being current and still locked. The balance is set to 100
    // rather than increased, and the factory starts without a charge. Once it is unlocked, later
    // starts skip this.
    if (cur == 1) {
        FactoryInfo* firstFactory = FactoryOfID(1);
        if (firstFactory != nullptr && !firstFactory->mIsUnlock()) {
            Engine::Log::Info("Init Fac Data");
            CoinMgr::Instance()->mCoinBean()->ForceSetCoin(100);
            firstFactory->Init();
        }
    }

    // Listeners are added last, when the factories and the current ID that the handlers use exist.
    Tallow::EventManager::AddListener(this, &FactoryDataMgr::OnPrestigeUpgrade);
    Tallow::EventManager::AddListener(this, &FactoryDataMgr::OnAutoCollect);
}

void FactoryDataMgr::LogicUpdate() {
    // Factories other than the current one are updated too.
    for (auto& entry : mFactoryDic) entry.second->LogicUpdate();
}

FactoryInfo* FactoryDataMgr::FactoryOfID(int facID) {
    auto it = mFactoryDic.find(facID);
    return it == mFactoryDic.end() ? nullptr : it->second.get();
}

double FactoryDataMgr::IncomeBasePerSec() {
    double sum = 0.0;
    for (auto& entry : mFactoryDic) sum += entry.second->mIncomeBasePerSec();
    return sum;
}

double FactoryDataMgr::IncomePerSec() {
    double sum = 0.0;
    for (auto& entry : mFactoryDic) sum += entry.second->mIncomePerSec();
    return sum;
}

bool FactoryDataMgr::IsShowPre() { return CurFacID() - 1 >= MinFactoryID; }

// Whether the next factory is open is not asked, so the player can step onto a locked one and buy
// it there through UnlockCurWorld.
bool FactoryDataMgr::IsShowNext() {
    if (CurFacID() == MaxFactoryID) return false;
    FactoryInfo* cur = CurFactoryInfo();
    return cur != nullptr && cur->mIsUnlock();
}

bool FactoryDataMgr::IsShowUnlock() {
    if (CurFacID() == MaxFactoryID) return false;
    FactoryInfo* cur = CurFactoryInfo();
    FactoryInfo* next = NextFactoryInfo();
    return cur != nullptr && cur->mIsUnlock() && next != nullptr && !next->mIsUnlock();
}

// The step is not clamped here; IsShowPre and IsShowNext hold the conditions for taking it. The ID
// is stored before the message so that listeners see the new factory.
void FactoryDataMgr::NextFactor(bool isNext) {
    mKeyCurFacID->Val(CurFacID() + (isNext ? 1 : -1));
    Tallow::Send::SendMsg(Tallow::SendType::FactoryChange);
    EconomyHooks::CameraReset();
}

// An unknown ID costs 0, which would pass as affordable, so CheckCoinsAndLock rejects it before
// asking the price.
double FactoryDataMgr::UnlockCost(int facID) {
    const RefFactory* ref = RefFactory::GetRef(facID);
    return ref != nullptr ? static_cast<double>(ref->UnlockCost) : 0.0;
}

CheckResult FactoryDataMgr::CheckCoinsAndLock(int facID) {
    FactoryInfo* factory = FactoryOfID(facID);
    if (factory == nullptr) return CheckResult::BuildFail(CheckStatus::Fail_NotExisted);
    // An already unlocked factory answers the general Fail, not Fail_Unlocked.
    if (factory->mIsUnlock()) return CheckResult::DefaultFail();
    if (!Money::CanAfford(CoinMgr::Instance()->mCoin(), UnlockCost(facID))) {
        return CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough);
    }
    return CheckResult::DefaultSuccess();
}

CheckResult FactoryDataMgr::CanUnlock(int facID) {
    CheckResult check = CheckCoinsAndLock(facID);
    if (!check.mSuccess) return check;
    // The factory before this one must have MAX_FLOOR_COUNT floors open; with no factory at facID
    // - 1 the condition is skipped. Coins are tested earlier, so a player who lacks both gets
    // Fail_CoinNotEnough.
    FactoryInfo* previous = FactoryOfID(facID - 1);
    if (previous != nullptr && previous->mUnlockedFloorNum() != MAX_FLOOR_COUNT) {
        return CheckResult::BuildFail(CheckStatus::Fail_NotLocked);
    }
    return CheckResult::DefaultSuccess();
}

CheckResult FactoryDataMgr::CanUnlockByGlobal(int facID) { return CheckCoinsAndLock(facID); }

// The check must belong to the same facID: its success is what guarantees that FactoryOfID below
// returns a factory.
bool FactoryDataMgr::PayAndInit(int facID, const CheckResult& check) {
    if (!check.mSuccess) {
        EconomyHooks::Tip("Msg_CheckFailed");
        return false;
    }
    CoinMgr::Instance()->AddCoin(-UnlockCost(facID));
    FactoryOfID(facID)->Init();
    return true;
}

bool FactoryDataMgr::TryUnlock(int facID) { return PayAndInit(facID, CanUnlock(facID)); }

bool FactoryDataMgr::TryUnlockByGlobal(int facID) { return PayAndInit(facID, CanUnlockByGlobal(facID)); }

bool FactoryDataMgr::UnlockCurWorld() {
    // The ByGlobal path leaves out the condition on the previous factory's floors. The current ID
    // already points here, so it stays unchanged.
    if (!TryUnlockByGlobal(CurFacID())) return false;
    Tallow::Send::SendMsg(Tallow::SendType::FactoryChange);
    return true;
}

bool FactoryDataMgr::UnlockAndEnter(int facID) {
    if (!TryUnlock(facID)) return false;
    mKeyCurFacID->Val(facID);
    Tallow::Send::SendMsg(Tallow::SendType::FactoryChange);
    return true;
}

void FactoryDataMgr::SyncCoinKeys() {
    for (auto& entry : mFactoryDic) entry.second->SyncCoinKey();
}

void FactoryDataMgr::OnPrestigeUpgrade(const Tallow::UIEventPrestigeUpgrade& evt) {
    FactoryInfo* cur = CurFactoryInfo();
    // The floor is looked up in the current factory, so an event for another factory is ignored
    // rather than applied to the wrong floor.
    if (cur == nullptr || evt.mFactoryID != cur->mRefFactoryID()) return;
    if (FloorInfo* floor = cur->FloorInfoOfID(evt.mFloorID)) floor->OnSuccessPrestigeUpgrade();
}

void FactoryDataMgr::OnAutoCollect(const Tallow::LGEventAutoCollectTrigger&) {
    if (FactoryInfo* cur = CurFactoryInfo()) cur->CollectCoin();
}

FactoryInfo* FactoryDataMgr::DebugUnlockCurrent() {
    FactoryInfo* cur = CurFactoryInfo();
    if (cur == nullptr) return nullptr;
    // Setting the flag directly bypasses the checks and the payment.
    cur->mKeyUnlocked.Val(true);
    for (auto& entry : cur->mFloorDic) {
        // Floors already open are skipped, so their unlock handling does not run again.
        if (!entry.second->mIsUnlock()) entry.second->OnSuccessUnlocked();
    }
    return cur;
}

void FactoryDataMgr::DebugFullLevelAll() {
    FactoryInfo* cur = DebugUnlockCurrent();
    if (cur == nullptr) return;
    for (auto& entry : cur->mFloorDic) {
        FloorInfo& floor = *entry.second;
        // The count is fixed before the upgrades start; a floor at or above the maximum gives zero
        // or less and the loop does not run.
        int steps = MAX_FLOOR_LEVEL - floor.mLevel();
        for (int i = 0; i < steps; ++i) floor.OnSuccessUpgrade();
    }
}

void FactoryDataMgr::DebugFullLevelRandom() {
    FactoryInfo* cur = DebugUnlockCurrent();
    if (cur == nullptr) return;
    for (auto& entry : cur->mFloorDic) {
        FloorInfo& floor = *entry.second;
        // The inner max keeps the upper bound from falling below 0 for a floor past the maximum.
        // The range starts at 0, so a floor may get no upgrade.
        int steps = Tallow::Util::RangeWithMax(0, std::max(0, MAX_FLOOR_LEVEL - floor.mLevel()));
        for (int i = 0; i < steps; ++i) floor.OnSuccessUpgrade();
    }
}

void FactoryDataMgr::DebugUnlockAllFloors() { DebugUnlockCurrent(); }

} // namespace Kiln
