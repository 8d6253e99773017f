/*
 * Groups the loaded research rows by upgrade type, sums their profits for the rest of the economy
 * and hands the time bonuses to the buff manager. Sums are computed on first request and then
 * kept, so they hold only as long as rows and levels stay the same. Init builds the rows before it
 * pushes the bonuses, which are sums over them.
 */
#include "economy/upgrade/UpgradeMgr.h"

#include "economy/buff/BufferMgr.h"
#include "economy/upgrade/RefUpgrade.h"
#include "framework/send/Send.h"
#include "platform/Log.h"

namespace Kiln {

void UpgradeMgr::Init() {
    InitDic();
    PushTimeBonuses();
    IsEnabled = true;
}

void UpgradeMgr::InitDic() {
    upgradeDic.clear();
    mPriceProfits.clear();
    mProfits.clear();
    // ProfitCache compares this number with the one it kept, so raising it makes such readers ask
    // again after a rebuild.
    ++sProfitEpoch;
    for (const auto& [id, record] : RefUpgrade::cacheMap()) {
        const RefUpgrade* ref = record.get();
        // A group is created when the first row of its type appears. Rows are held by pointer, so
        // an UpgradeInfo keeps its address while the vectors grow, and pointers from GetTypeList
        // hold until the next InitDic.
        auto it = upgradeDic.begin();
        while (it != upgradeDic.end() && it->first != ref->UpgradeType) ++it;
        if (it == upgradeDic.end()) {
            upgradeDic.emplace_back(ref->UpgradeType, std::vector<std::unique_ptr<UpgradeInfo>>{});
            it = std::prev(upgradeDic.end());
        }
        auto& info = it->second.emplace_back(std::make_unique<UpgradeInfo>(ref));
        // Any write of the level counts, also one that bypasses OnSuccessUpgrade.
        info->mLevel.OnChange0.Add(this, &UpgradeMgr::OnRowLevelChange);
    }
}

std::vector<UpgradeInfo*> UpgradeMgr::GetTypeList(UpgradeType type, int curFacID) const {
    Engine::Log::Info("GetTypeList {0}", curFacID);
    std::vector<UpgradeInfo*> list;
    for (const auto& [rowType, rows] : upgradeDic) {
        if (rowType != type) continue;
        for (const auto& info : rows) {
            // Epic rows are listed whatever their factory; other types need an exact match, so
            // factory 0 is no wildcard here as it is in GetProfit.
            if (type == UpgradeType::Epic || info->mRefUpgrade->FactoryID == curFacID) list.push_back(info.get());
        }
    }
    return list;
}

float UpgradeMgr::GetProfit(ProfitType type, int facID) const {
    for (const Profit& cached : mProfits)
        if (cached.type == type && cached.facID == facID) return cached.sum;
    float sum = 0.0f;
    for (const auto& entry : upgradeDic) {
        for (const auto& info : entry.second) {
            const RefUpgrade* ref = info->mRefUpgrade;
            if (ref->ProfitType != type) continue;
            // Rows of factory 0 count for every factory: for factory 2, a factory 2 row at 0.1
            // with level 3 and a factory 0 row at 0.25 with level 2 sum to 0.8.
            if (ref->FactoryID != facID && ref->FactoryID != 0) continue;
            sum += info->Profit();
        }
    }
    mProfits.push_back({type, facID, sum});
    return sum;
}

// Collects both price sums in one pass over the rows and keeps them per factory, with the same
// factory rule as GetProfit.
void UpgradeMgr::GetPriceProfits(int facID, float& productPrice, float& revenue) const {
    for (const PriceProfits& cached : mPriceProfits) {
        if (cached.facID != facID) continue;
        productPrice = cached.productPrice;
        revenue = cached.revenue;
        return;
    }
    productPrice = 0.0f;
    revenue = 0.0f;
    for (const auto& entry : upgradeDic) {
        for (const auto& info : entry.second) {
            const RefUpgrade* ref = info->mRefUpgrade;
            if (ref->FactoryID != facID && ref->FactoryID != 0) continue;
            if (ref->ProfitType == ProfitType::ProductPrice) {
                productPrice += info->Profit();
            } else if (ref->ProfitType == ProfitType::Revenue) {
                revenue += info->Profit();
            }
        }
    }
    mPriceProfits.push_back({facID, productPrice, revenue});
}

int UpgradeMgr::GetCanUpgradeCount(int facID) const {
    int count = 0;
    for (const auto& entry : upgradeDic) {
        for (const auto& info : entry.second) {
            int rowFac = info->mRefUpgrade->FactoryID;
            // facID only selects the rows; CanUpgrade still prices Common rows for the current
            // factory.
            if ((rowFac == facID || rowFac == 0) && info->CanUpgrade().mSuccess) ++count;
        }
    }
    return count;
}

// Must run after the level is written, since the bonuses pushed at the end are read from the sums.
void UpgradeMgr::OnItemLevelChange() {
    mSubject.Notify();
    Tallow::Send::SendMsg(Tallow::SendType::ResearchRefresh);
    PushTimeBonuses();
}

void UpgradeMgr::PushTimeBonuses() const {
    if (!BufferMgr::HasInstance()) return;
    BufferMgr* buffs = BufferMgr::Instance();
    // The rows hold minutes and the factor turns them into seconds, so 1.5 is passed as 90. The
    // whole sum is passed each time, not the change since the last push.
    buffs->ResetMaxBoostTimeByAdd(GetProfit(ProfitType::BoostTime, 0) * 60.0f);
    buffs->ResetMaxAutoCollectTimeByAdd(GetProfit(ProfitType::AutoCollectTime, 0) * 60.0f);
}

} // namespace Kiln
