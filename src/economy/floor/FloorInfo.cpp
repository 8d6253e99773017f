/*
 * Runs one floor from locked, through an optional timer, to unlocked, and then through its levels
 * and prestige. The Can methods check, the Try methods check and pay, and the OnSuccess methods
 * change the state, write the keys and tell the rest of the game. The price value is recomputed
 * from the keys and managers it observes, and incomes and the coins of a checkpoint pass derive
 * from it. The formulas themselves are in FloorMath; this code gathers their inputs.
 */
#include "economy/floor/FloorInfo.h"

#include "economy/buff/BufferMgr.h"
#include "economy/coin/CoinMgr.h"
#include "economy/coin/Money.h"
#include "economy/factory/FactoryDataMgr.h"
#include "economy/factory/FactoryInfo.h"
#include "economy/floor/FloorMath.h"
#include "economy/hook/EconomyHooks.h"
#include "data/DataMgr.h"
#include "economy/upgrade/UpgradeMgr.h"
#include "framework/events/EventManager.h"
#include "framework/events/game/LGEventAddProduct.h"
#include "framework/events/game/LGEventFloorStateChange.h"
#include "framework/events/game/LGEventFloorUnlock.h"
#include "framework/events/game/LGEventFloorUpgrade.h"
#include "framework/events/game/LGEventPrestigeUpgrade.h"
#include "framework/util/Util.h"
#include "platform/Log.h"
#include "refdata/tables/RefFloor.h"

#include <algorithm>
#include <span>
#include <string>

namespace Kiln {

namespace {

// Gives keys such as "Fac_1_Floor_3_LV". Factory and floor id are both part of the text, so floors
// with the same id in two factories keep separate values.
std::string FloorKey(int facID, int floorID, const char* name) {
    return "Fac_" + std::to_string(facID) + "_Floor_" + std::to_string(floorID) + "_" + name;
}

} // namespace

FloorInfo::FloorInfo(FactoryInfo* factory, const RefFloor* ref)
    : mFactoryInfo(factory),
      mRefFloor(ref),
      mKeyLV(FloorKey(ref->Factory, ref->FloorID, "LV"), 0, {0, FloorMath::kMaxFloorLevel}),
      mKeyPrestigeLV(FloorKey(ref->Factory, ref->FloorID, "PrestigeLV"), 0, {0, std::max(ref->FloorNum, 0)}),
      mKeyUnlockTime(FloorKey(ref->Factory, ref->FloorID, "UnlockTime"), 0, Tallow::kStampBounds),
      mKeyProductIDs("Fac_" + std::to_string(ref->Factory) + "_ProductIDs", {}) {
    // The state itself is not saved; it is derived from the keys. The level is tested first
    // because a finished timer leaves its start time in the key, so an unlocked floor may still
    // have one.
    if (mKeyLV.Val() > 0) {
        mState = FloorState::Unlock;
    } else if (mKeyUnlockTime.Val() > 0) {
        mState = FloorState::WaitCutDown;
    } else {
        mState = FloorState::Lock;
    }

    // Every stored entry becomes a product record; the stored values are not
    // ids, each record takes the next SID.
    size_t stored = mKeyProductIDs.Val().size();
    for (size_t i = 0; i < stored; ++i) mProductInfoList.push_back(std::make_unique<ProductInfo>(this));

    // The six sources of the price, and nothing else: the profit buff, this
    // floor's level, the factory level, this floor's prestige, research and
    // achievements.
    mStateUnitPrice.BindExpr([this] { return ComputePrice(); });
    // Subscriptions are made only here. If the manager does not exist yet when the floor is built,
    // its later changes will not trigger a new price, so the managers have to be created before
    // the floors.
    if (BufferMgr::HasInstance()) mStateUnitPrice.Observe(BufferMgr::Instance()->mProfitSubject);
    mStateUnitPrice.Observe(mKeyLV.OnChange0);
    mStateUnitPrice.Observe(factory->mKeyLV.OnChange0);
    mStateUnitPrice.Observe(mKeyPrestigeLV.OnChange0);
    if (UpgradeMgr::HasInstance()) mStateUnitPrice.Observe(UpgradeMgr::Instance()->mSubject);
    if (Tallow::Subject* achievements = EconomyHooks::Bound().AchievementSubject) mStateUnitPrice.Observe(*achievements);
}

// Members go in reverse order: the price value unsubscribes from this
// floor's keys before they are destroyed.
FloorInfo::~FloorInfo() = default;

int FloorInfo::mRefFactoryID() const { return mRefFloor->Factory; }
int FloorInfo::mRefFloorID() const { return mRefFloor->FloorID; }
int FloorInfo::mFloorNum() const { return mRefFloor->FloorNum; }
float FloorInfo::mRefUnlockTime() const { return mRefFloor->UnlockTime; }

double FloorInfo::LevelMul() const { return mFactoryInfo->mLevelMul(); }

bool FloorInfo::IsCurrentFactory() const {
    return FactoryDataMgr::HasInstance() && FactoryDataMgr::Instance()->CurFacID() == mRefFactoryID();
}

// Collects the inputs and leaves the formula to FloorMath::PriceValue. A missing manager counts as
// neutral: no profit from upgrades, and a buff factor of 1. Any new input read here also needs an
// Observe in the constructor, or the price goes stale when it changes.
double FloorInfo::ComputePrice() {
    int facID = mRefFactoryID();
    float productPrice = 0.0f;
    float revenue = 0.0f;
    if (UpgradeMgr::HasInstance()) {
        UpgradeMgr::Instance()->GetPriceProfits(facID, productPrice, revenue);
    }
    float bonus = FloorMath::BonusSum(productPrice, revenue, EconomyHooks::AchievementProfitOf(facID));
    float buff = BufferMgr::HasInstance() ? BufferMgr::Instance()->QueryProfitMulti() : 1.0f;
    double price = FloorMath::PriceValue(mRefFloorID(), mLevel(), mPrestigeLv(), LevelMul(), bonus, buff);
    // The text is built only when debug logging is on, which keeps number formatting out of normal
    // recomputations.
    if (Engine::Log::Takes(Engine::LogLevel::Debug)) {
        // Every source of every floor notifies all floors, so most
        // recomputations land on the price already shown: reuse its text.
        if (!mPriceTextValid || price != mPriceTextValue) {
            mPriceText = Tallow::Util::DoubleText(price);
            mPriceTextValue = price;
            // Needed because the remembered value starts at 0, which is also the price of a floor
            // at level 0; without the flag that first price would be logged with an empty text.
            mPriceTextValid = true;
        }
        Engine::Log::Debug("mStateUnitPrice RefFloorID {0} value {1}", mRefFloorID(), std::string_view(mPriceText));
    }
    return price;
}

// Shares the price value among the product slots and checkpoints of one lap. It divides by
// mProductMaxNum, not by the number of records in mProductInfoList.
double FloorInfo::mUnitPrice() {
    return FloorMath::UnitPrice(mStateUnitPrice.Val(), mProductMaxNum, mRefFloor->LapTime, mRefFloor->PinNum);
}

// Leaves out the factory's speed, so boosts and touch do not change it. With a price value of 20
// and an interval of 3.636 seconds it is about 5.5 per second.
double FloorInfo::mIncomeBasePerSec() {
    if (!mIsUnlock()) return 0.0;
    return mStateUnitPrice.Val() / static_cast<double>(mBaseInterval());
}

double FloorInfo::mIncomePerSec() {
    if (!mIsUnlock()) return 0.0;
    return mStateUnitPrice.Val() / static_cast<double>(mInterval());
}

float FloorInfo::mBaseInterval() const {
    // An interval table supplied through the hooks replaces the default one. It must hold at least
    // kMaxFloorLevel floats, since only a pointer is passed and the length is assumed.
    if (const float* intervals = EconomyHooks::Bound().FloorProduceIntervals) {
        return FloorMath::BaseInterval(mLevel(), std::span<const float>(intervals, FloorMath::kMaxFloorLevel));
    }
    return FloorMath::BaseInterval(mLevel(), FloorMath::DefaultIntervals());
}

// A higher speed shortens the interval: 2 seconds at speed 2.5 become 0.8.
float FloorInfo::mInterval() const { return mBaseInterval() / mFactoryInfo->mSpeedMulti(); }

double FloorInfo::mUnlockCost() const {
    return FloorMath::UnlockCost(mRefFloorID(), mFloorNum(), LevelMul(), mPrestigeLv());
}

double FloorInfo::mUpgradeCost() const {
    return FloorMath::UpgradeCost(mRefFloorID(), mFloorNum(), mLevel(), LevelMul(), mPrestigeLv());
}

double FloorInfo::GetPrestigeProfit(int lv) { return FloorMath::PrestigeProfit(lv); }

int FloorInfo::mLevelStep() const { return FloorMath::LevelStep(mLevel()); }
float FloorInfo::mLevelStepProgress() const { return FloorMath::LevelStepProgress(mLevel()); }
int FloorInfo::UpgradeStep() const { return FloorMath::UpgradeStep(mLevel()); }

// Only a locked floor passes. One whose timer is running fails with Fail_NotLocked, so the cost
// cannot be paid a second time during the wait.
CheckResult FloorInfo::CanUnlock() const {
    if (mState != FloorState::Lock) return CheckResult::BuildFail(CheckStatus::Fail_NotLocked);
    if (!Money::CanAfford(CoinMgr::Instance()->mCoin(), mUnlockCost())) {
        return CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough);
    }
    return CheckResult::DefaultSuccess();
}

bool FloorInfo::TryUnlock() {
    if (!CanUnlock().mSuccess) return false;
    CoinMgr::Instance()->AddCoin(-mUnlockCost());
    DataMgr::Instance()->PlaySound("Sound/unlock");
    OnUnlocked();
    return true;
}

// Returns true only if the floor opened at once. With an unlock time in the table it starts the
// timer and returns false, and LogicUpdate opens the floor later.
bool FloorInfo::OnUnlocked() {
    if (!(mRefUnlockTime() > 0.0f)) return OnSuccessUnlocked();
    mState = FloorState::WaitCutDown;
    // The start time is saved rather than a remaining time, so a floor loaded from the store goes
    // on waiting from the same moment.
    mKeyUnlockTime.Val(Tallow::Util::CurrentSeconds());
    Tallow::EventManager::Broadcast(Tallow::LGEventFloorStateChange(mRefFactoryID(), mRefFloorID()));
    return false;
}

// The common end of every unlock: without a timer, after a timer, and after a factory level-up.
// State and level are set before the event, so listeners already see an open floor at level 1.
bool FloorInfo::OnSuccessUnlocked() {
    mState = FloorState::Unlock;
    mKeyLV.Val(1);
    DataMgr::Instance()->ReportFloorUnlock(mRefFactoryID(), mFloorNum());
    DataMgr::Instance()->TriggerGuide(1);
    Tallow::EventManager::Broadcast(Tallow::LGEventFloorUnlock(mRefFactoryID(), mRefFloorID()));
    AddProducts();
    return true;
}

float FloorInfo::mUnlockTimeLeftSecs() const {
    return FloorMath::UnlockTimeLeftSecs(mKeyUnlockTime.Val(), mRefUnlockTime(), Tallow::Util::CurrentSeconds());
}

float FloorInfo::mUnlockTimeProgress() const {
    return FloorMath::UnlockTimeProgress(mKeyUnlockTime.Val(), mRefUnlockTime(), Tallow::Util::CurrentSeconds());
}

int FloorInfo::mSkipUnlockTimeDiamondCost() const { return FloorMath::SkipDiamondCost(mUnlockTimeLeftSecs()); }

// The cost falls as the timer runs down, so the answer can turn from false to true without any new
// diamonds.
bool FloorInfo::mCanSkipUnlockTime() const {
    return DataMgr::Instance()->mDiamond() >= mSkipUnlockTimeDiamondCost();
}

void FloorInfo::TrySkipUnlockTimeByDiamond() {
    if (!(mKeyUnlockTime.Val() > 0)) {
        Engine::Log::Info("TrySkipUnlockTime UnlockTime {0} return", mKeyUnlockTime.Val());
        return;
    }
    if (!mCanSkipUnlockTime()) {
        EconomyHooks::Tip("Msg_NoEnoughtDiamond");
        return;
    }
    DataMgr::Instance()->AddDiamond(-mSkipUnlockTimeDiamondCost());
    OnSuccessSkipUnlockTime();
}

// Does not open the floor itself. It moves the start time back by the full duration, so the next
// LogicUpdate finds the timer complete. For 20 minutes at second 5000 the start becomes 5000 -
// 1200 = 3800.
void FloorInfo::OnSuccessSkipUnlockTime() {
    auto durationSecs = static_cast<int64_t>(mRefUnlockTime() * 60.0f);
    mKeyUnlockTime.Val(Tallow::Util::CurrentSeconds() - durationSecs);
    Tallow::EventManager::Broadcast(Tallow::LGEventFloorStateChange(mRefFactoryID(), mRefFloorID()));
}

CheckResult FloorInfo::mCanUpgrade() const {
    if (mState != FloorState::Unlock) return CheckResult::BuildFail(CheckStatus::Fail_Locked);
    if (mLevel() >= FloorMath::kMaxFloorLevel) return CheckResult::BuildFail(CheckStatus::Fail_MAX);
    if (!Money::CanAfford(CoinMgr::Instance()->mCoin(), mUpgradeCost())) {
        return CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough);
    }
    return CheckResult::DefaultSuccess();
}

bool FloorInfo::TryUpgrade() {
    if (!mCanUpgrade().mSuccess) return false;
    // Pay first: after OnSuccessUpgrade the level is higher and mUpgradeCost would return the
    // price of the next step.
    CoinMgr::Instance()->AddCoin(-mUpgradeCost());
    OnSuccessUpgrade();
    return true;
}

void FloorInfo::OnSuccessUpgrade() {
    mKeyLV.Val(mLevel() + 1);
    DataMgr::Instance()->TriggerGuide(3);
    if (IsCurrentFactory()) {
        Tallow::EventManager::Broadcast(Tallow::LGEventFloorUpgrade(mRefFactoryID(), mRefFloorID()));
    }
    const EconomyHooks& hooks = EconomyHooks::Bound();
    // The level was raised above, so this matches on the step from 4 to 5, and only before the
    // floor's first prestige.
    if (mPrestigeLv() == 0 && mRefFloorID() == 1 && mLevel() == 5 && hooks.TryShowRateWindow) {
        hooks.TryShowRateWindow(true);
    }
    Tallow::IntCfgKey& revealStep = mFactoryInfo->mFloorUpgradeStep;
    // The stored step starts at 2 and UpgradeStep first returns 2 at level 6, so that is the first
    // reveal. Each reveal raises the stored step by one, which stops the levels of the same step
    // from opening the window again. After step 6 it stands at 7, which UpgradeStep never returns.
    if (UpgradeStep() == revealStep.Val()) {
        // Each factory has a block of six pictures: step 2 is picture 2 in factory 1 and 2 + 12 -
        // 6 = 8 in factory 2.
        int n = UpgradeStep() + 6 * mRefFactoryID() - 6;
        if (hooks.OpenNewFloorWindow) {
            hooks.OpenNewFloorWindow(DataMgr::Instance()->ProjectResPath("ShowProduct/ShowProduct_" + std::to_string(n)),
                                     true);
        }
        revealStep.Val(revealStep.Val() + 1);
    }
}

// Makes no check and takes no payment; the caller has to do so. The level goes back to 1, not 0,
// because a level of 0 would load as a locked floor.
void FloorInfo::OnSuccessPrestigeUpgrade() {
    mKeyPrestigeLV.Val(mPrestigeLv() + 1);
    mKeyLV.Val(1);
    Tallow::EventManager::Broadcast(Tallow::LGEventPrestigeUpgrade(mRefFactoryID(), mRefFloorID()));
    DataMgr::Instance()->ReportFloorPrestigeUp(mRefFactoryID(), mFloorNum(), mPrestigeLv());
}

void FloorInfo::TriggerAddCoin(const glm::vec3& position) {
    // Read once, so the pile and the event carry the same amount.
    double unit = mUnitPrice();
    mFactoryInfo->AddCoin(unit);
    // The same event object is filled again on each pass, which avoids building a new one. A
    // listener that needs the values later must copy them.
    mEarnEvent.mFactoryID = mRefFactoryID();
    mEarnEvent.mTargetID = mRefFloorID();
    mEarnEvent.mCoin = unit;
    mEarnEvent.mPos = position;
    Tallow::EventManager::Broadcast(mEarnEvent);
}

// Fills the floor up to mProductMaxNum products and does nothing if the list is already full, so
// it can be called on each unlock. Records that were kept through a factory level-up are not
// created twice.
void FloorInfo::AddProducts() {
    while (mKeyProductIDs.Val().size() < static_cast<size_t>(mProductMaxNum)) {
        auto product = std::make_unique<ProductInfo>(this);
        int id = product->mProductID;
        // The list is copied, extended and set again as a whole, so the change goes through the
        // key.
        std::vector<int> ids = mKeyProductIDs.Val();
        ids.push_back(id);
        mKeyProductIDs.Val(std::move(ids));
        // The record joins the list before the broadcast, so a listener can find it with
        // ProductOfID.
        mProductInfoList.push_back(std::move(product));
        Tallow::EventManager::Broadcast(Tallow::LGEventAddProduct(mRefFactoryID(), mRefFloorID(), id));
    }
}

ProductInfo* FloorInfo::ProductOfID(int productID) {
    for (auto& product : mProductInfoList) {
        if (product->mProductID == productID) return product.get();
    }
    return nullptr;
}

void FloorInfo::LogicUpdate() {
    if (mState != FloorState::WaitCutDown) return;
    if (mUnlockTimeProgress() >= 1.0f) {
        // Sets the state to Unlock, so the check at the top ends later calls and the timer
        // completes only once.
        OnSuccessUnlocked();
        Tallow::EventManager::Broadcast(Tallow::LGEventFloorStateChange(mRefFactoryID(), mRefFloorID()));
    }
}

// Sends no event, and keeps the product records and their ids. The start time must be cleared
// together with the level, or the floor would load as waiting instead of locked.
void FloorInfo::ResetForFactoryLevel() {
    mState = FloorState::Lock;
    mKeyLV.Val(0);
    mKeyUnlockTime.Val(0);
    mKeyPrestigeLV.Val(0);
}

} // namespace Kiln
