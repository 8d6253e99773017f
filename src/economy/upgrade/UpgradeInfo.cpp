/*
 * Joins one research row to its saved level: it prices the next level, tells whether that can be
 * bought, and charges for it. The row's type picks the currency, diamonds for Epic and coins for
 * Common. A purchase runs through Upgrade, which pays and then calls OnSuccessUpgrade, where a
 * free level enters directly.
 */
#include "economy/upgrade/UpgradeInfo.h"

#include "economy/coin/CoinMgr.h"
#include "economy/coin/Money.h"
#include "economy/factory/FactoryMgr.h"
#include "economy/upgrade/RefUpgrade.h"
#include "economy/upgrade/UpgradeMath.h"
#include "economy/upgrade/UpgradeMgr.h"
#include "data/DataMgr.h"

#include <algorithm>

namespace Kiln {

// A negative Max is raised to 0, so the upper bound of the level never falls below the lower one.
UpgradeInfo::UpgradeInfo(const RefUpgrade* ref)
    : mRefUpgrade(ref), mLevel("Upgrade_" + std::to_string(ref->Index) + "_LV", 0, {0, std::max(ref->Max, 0)}) {}

bool UpgradeInfo::IsMax() const { return mLevel.Val() >= mRefUpgrade->Max; }

float UpgradeInfo::LvProgress() const {
    // A row without levels reads as full, which also keeps the division below away from zero.
    if (mRefUpgrade->Max <= 0) return 1.0f;
    return static_cast<float>(mLevel.Val()) / static_cast<float>(mRefUpgrade->Max);
}

float UpgradeInfo::Profit() const { return mRefUpgrade->Profit * static_cast<float>(mLevel.Val()); }

double UpgradeInfo::UpCost() const {
    int level = mLevel.Val();
    if (mRefUpgrade->UpgradeType == Kiln::UpgradeType::Epic) {
        return UpgradeMath::EpicCost(mRefUpgrade->GrindRate, level, mRefUpgrade->BaseCost);
    }
    // The price follows the factory the player is in, not the row's FactoryID. GrindRate 1, level
    // 4, BaseCost 100, factory 1 and no discount give x = 4.3, so about 10^4 * 100 * 1.3 = 1.3
    // million coins.
    int curFacID = FactoryMgr::Instance()->CurFacID();
    float discount = UpgradeMgr::HasInstance()
                         ? UpgradeMgr::Instance()->GetProfit(ProfitType::ResearchCost, curFacID)
                         : 0.0f;
    return UpgradeMath::CommonCost(mRefUpgrade->GrindRate, level, mRefUpgrade->BaseCost, curFacID, discount);
}

CheckResult UpgradeInfo::CanUpgrade() const {
    if (IsMax()) return CheckResult::BuildFail(CheckStatus::Fail_MAX);
    switch (mRefUpgrade->UpgradeType) {
    case Kiln::UpgradeType::Common:
        if (Money::CanAfford(CoinMgr::Instance()->mCoin(), UpCost())) return CheckResult::DefaultSuccess();
        return CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough);
    case Kiln::UpgradeType::Epic:
        if (Money::CanAfford(DataMgr::Instance()->mDiamond(), UpCost())) return CheckResult::DefaultSuccess();
        return CheckResult::BuildFail(CheckStatus::Fail_DiamondNotEnough);
    }
    return CheckResult::DefaultFail();
}

// Gives 1 only for a Common row below its maximum that the player lacks coins for; an affordable
// row, or an Epic one short of diamonds, gives 0.
int UpgradeInfo::CanFreeUpgradeCount() const {
    return CanUpgrade().mCheckStatus == CheckStatus::Fail_CoinNotEnough ? 1 : 0;
}

std::string UpgradeInfo::GetProfitStr(int lv) const {
    return UpgradeMath::ProfitStr(mRefUpgrade->ProfitType, mRefUpgrade->Profit, lv);
}

void UpgradeInfo::Upgrade() {
    // The cost is taken before the level rises, because UpCost reads the stored level and would
    // otherwise charge for the level after.
    double cost = UpCost();
    if (mRefUpgrade->UpgradeType == Kiln::UpgradeType::Epic) {
        DataMgr::Instance()->AddDiamond(-cost);
    } else {
        CoinMgr::Instance()->AddCoin(-cost);
    }
    OnSuccessUpgrade();
}

void UpgradeInfo::OnSuccessUpgrade() {
    mLevel.Val(mLevel.Val() + 1);
    if (UpgradeMgr::HasInstance()) UpgradeMgr::Instance()->OnItemLevelChange();
}

} // namespace Kiln
