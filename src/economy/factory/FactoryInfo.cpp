/*
 * Keeps one factory's level, unlock flag and uncollected coin pile, and drives its floors. A floor
 * passes its earnings to AddCoin, which changes only the pile in memory; LogicUpdate writes the
 * pile to its key once per frame, and CollectCoin moves it to CoinMgr. A factory level-up sends
 * the floors back to locked and opens the first one again. Incomes are sums over the floors, which
 * in turn read the level multiplier and speed from here.
 */
#include "economy/factory/FactoryInfo.h"

#include "economy/buff/BufferMgr.h"
#include "economy/coin/CoinMgr.h"
#include "economy/coin/Money.h"
#include "economy/factory/FactoryDataMgr.h"
#include "economy/factory/FactoryMath.h"
#include "economy/hook/EconomyHooks.h"
#include "data/DataMgr.h"
#include "economy/upgrade/UpgradeMgr.h"
#include "framework/events/EventManager.h"
#include "framework/events/game/LGEventCollectForViewTrigger.h"
#include "framework/events/game/LGEventFactoryUnlock.h"
#include "framework/events/game/LGEventFactoryUpLevel.h"
#include "refdata/tables/RefFactory.h"
#include "refdata/tables/RefFloor.h"

#include <string>

namespace Kiln {

namespace {

// Builds the key a value is saved under, for example "Fac_2_LV". Changing the text would cut the
// game off from values already saved.
std::string FacKey(int facID, const char* name) { return "Fac_" + std::to_string(facID) + "_" + name; }

} // namespace

// The keys are members, so they exist before the floors whose price values
// observe the factory level; construction never writes, so the order in
// which they load is not observable.
FactoryInfo::FactoryInfo(const RefFactory* ref, const std::vector<const RefFloor*>& floors)
    : mRefFactory(ref),
      mKeyUnlocked(FacKey(ref->Index, "Unlocked"), false),
      mKeyLV(FacKey(ref->Index, "LV"), 0, {0, FactoryMath::kMaxFacLevel}),
      mKeyCoin(FacKey(ref->Index, "Coin"), 0.0, Tallow::kAmountBounds),
      mFloorUpgradeStep("FloorUpgradeStep", 2) {
    // The pile in memory starts from the stored coins and from then on is the value to read; the
    // key only follows it.
    mPile = Money::Clamp(mKeyCoin.Val());
    for (const RefFloor* floor : floors) {
        mFloorDic[floor->FloorID] = std::make_unique<FloorInfo>(this, floor);
    }
    // These are plain pointers into mFloorDic, which owns the floors. Code that adds or removes
    // floors later must rebuild this list as well.
    for (auto& entry : mFloorDic) mFloorOrder.push_back(entry.second.get());
}

FactoryInfo::~FactoryInfo() = default;

int FactoryInfo::mRefFactoryID() const { return mRefFactory->Index; }

bool FactoryInfo::mIsSelected() const {
    return FactoryDataMgr::HasInstance() && FactoryDataMgr::Instance()->CurFacID() == mRefFactoryID();
}

int FactoryInfo::mUnlockedFloorNum() const {
    int count = 0;
    for (const auto& entry : mFloorDic) {
        if (entry.second->mIsUnlock()) ++count;
    }
    return count;
}

FloorInfo* FactoryInfo::FloorInfoOfID(int floorID) {
    auto it = mFloorDic.find(floorID);
    return it == mFloorDic.end() ? nullptr : it->second.get();
}

// The map is ordered by floor id, so the first hit is the lowest. Returns null once every floor is
// unlocked.
FloorInfo* FactoryInfo::mFirstUnlockedFloor() {
    for (auto& entry : mFloorDic) {
        if (!entry.second->mIsUnlock()) return entry.second.get();
    }
    return nullptr;
}

double FactoryInfo::mUpgradeCost() const { return FactoryMath::UpgradeCost(mLevel(), mRefFactory->UnlockCost); }

double FactoryInfo::mLevelMul() const { return FactoryMath::LevelMul(mLevel()); }

CheckResult FactoryInfo::CanUpgradeFactory() const {
    if (mIsMaxLevel()) return CheckResult::BuildFail(CheckStatus::Fail_MAX);
    if (!Money::CanAfford(CoinMgr::Instance()->mCoin(), mUpgradeCost())) {
        return CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough);
    }
    return CheckResult::DefaultSuccess();
}

bool FactoryInfo::TryUpgradeFactory() {
    if (!CanUpgradeFactory().mSuccess) return false;
    // The cost depends on the level, so it has to be paid before OnUpgradeSuccess raises the
    // level.
    CoinMgr::Instance()->AddCoin(-mUpgradeCost());
    OnUpgradeSuccess();
    return true;
}

// Takes no payment and makes no check; TryUpgradeFactory does both first. The uncollected pile is
// left as it is.
void FactoryInfo::OnUpgradeSuccess() {
    mKeyLV.Val(mLevel() + 1);
    // The reset has to run before the first floor is opened, or it would lock that floor again.
    // Calling OnSuccessUnlocked directly opens the floor at level 1 without its unlock timer.
    for (auto& entry : mFloorDic) entry.second->ResetForFactoryLevel();
    if (!mFloorDic.empty()) mFloorDic.begin()->second->OnSuccessUnlocked();
    Tallow::EventManager::Broadcast(Tallow::LGEventFactoryUpLevel(mRefFactoryID()));
    DataMgr::Instance()->ReportFactoryUpLevel(mRefFactoryID(), mLevel());
    EconomyHooks::CameraReset();
}

double FactoryInfo::mIncomeBasePerSec() {
    if (!mIsUnlock()) return 0.0;
    double sum = 0.0;
    for (auto& entry : mFloorDic) sum += entry.second->mIncomeBasePerSec();
    return sum;
}

double FactoryInfo::mIncomePerSec() {
    if (!mIsUnlock()) return 0.0;
    double sum = 0.0;
    for (auto& entry : mFloorDic) sum += entry.second->mIncomePerSec();
    return sum;
}

// The larger of boost and touch counts, not their product: boost 2, touch 1.5 and a conveyor
// profit of 0.2 give 2 * 1.2 = 2.4.
float FactoryInfo::mSpeedMulti() const {
    if (!mIsUnlock()) return 1.0f;
    float boost = BufferMgr::HasInstance() ? BufferMgr::Instance()->GetBoostSpeedMul() : 1.0f;
    float touch = DataMgr::Instance()->mTouchSpeed;
    return FactoryMath::SpeedMulti(true, boost, touch, ConveyorProfit());
}

void FactoryInfo::AddCoin(double gain) {
    mPile = Money::Add(mPile, gain);
    mPileDirty = true;
}

// Does nothing while the pile is unchanged, so calling it every frame costs no key write.
void FactoryInfo::SyncCoinKey() {
    if (!mPileDirty) return;
    mKeyCoin.Val(mPile);
    mPileDirty = false;
}

double FactoryInfo::CollectCoin() {
    double amount = mPile;
    CoinMgr::Instance()->AddCoin(amount);
    // The pile is emptied and its key written before the broadcast, so listeners find it at 0 and
    // the store does not wait for the next frame.
    mPile = 0.0;
    mPileDirty = true;
    SyncCoinKey();
    DataMgr::Instance()->TriggerGuide(2);
    static Tallow::LGEventCollectForViewTrigger collected;
    Tallow::EventManager::Broadcast(collected);
    return amount;
}

void FactoryInfo::Init() {
    mKeyUnlocked.Val(true);
    // Factory 1 does not start its first floor here. In the others OnUnlocked either opens the
    // floor at once or starts its timer, depending on the floor's table entry.
    if (mRefFactoryID() != 1 && !mFloorDic.empty()) mFloorDic.begin()->second->OnUnlocked();
    Tallow::EventManager::Broadcast(Tallow::LGEventFactoryUnlock(mRefFactoryID()));
    DataMgr::Instance()->ReportFactoryUnlock(mRefFactoryID());
    DataMgr::Instance()->ReportFloorUnlock(mRefFactoryID(), 1);
}

void FactoryInfo::LogicUpdate() {
    // Only a floor counting down to its unlock has anything to do each
    // frame; the state is read as the pass reaches it, since an unlock may
    // move on the floors after it.
    for (FloorInfo* floor : mFloorOrder)
        if (floor->mState == FloorState::WaitCutDown) floor->LogicUpdate();
    SyncCoinKey();
}

} // namespace Kiln
