#pragma once

#include "economy/upgrade/ProfitType.h"
#include "economy/upgrade/UpgradeInfo.h"
#include "economy/upgrade/UpgradeType.h"
#include "framework/reactive/Subject.h"
#include "framework/singleton/LogicSingleton.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Kiln {

// The research rows, one UpgradeInfo per table row, and the profit they give
// each factory. mSubject notifies on every level change; every floor price
// observes it.
class UpgradeMgr : public Tallow::LogicSingleton<UpgradeMgr> {
public:
    static inline bool IsEnabled = false;

    UpgradeMgr() { ++sProfitEpoch; }
    ~UpgradeMgr() override { ++sProfitEpoch; }
    // Changes whenever any profit sum may have changed: a row's level, the
    // rows rebuilt, a manager made or gone. Never 0.
    static uint64_t ProfitEpoch() { return sProfitEpoch; }

    void Init() override;
    void Clear() override {}
    void InitDic();

    // Epic: every epic row. Common: the rows of exactly that factory (the
    // factory-0 rows apply everywhere but are not listed).
    std::vector<UpgradeInfo*> GetTypeList(UpgradeType type, int curFacID) const;
    // Sum of the row profits of that type for the factory and factory 0.
    float GetProfit(ProfitType type, int facID) const;
    // GetProfit of ProductPrice and of Revenue in one pass over the rows: the
    // price of every floor needs both.
    void GetPriceProfits(int facID, float& productPrice, float& revenue) const;
    int GetCanUpgradeCount(int facID) const;
    void OnItemLevelChange();

    // Rows by type, types in the order they first occur in the table.
    std::vector<std::pair<UpgradeType, std::vector<std::unique_ptr<UpgradeInfo>>>> upgradeDic;
    Tallow::Subject mSubject;

private:
    struct PriceProfits {
        int facID;
        float productPrice;
        float revenue;
    };

    void PushTimeBonuses() const;
    void OnRowLevelChange() {
        mPriceProfits.clear();
        mProfits.clear();
        ++sProfitEpoch;
    }

    static inline uint64_t sProfitEpoch = 1;

    // GetPriceProfits by factory, summed in the same row order as a fresh
    // pass and dropped whenever any row's level changes: one research level
    // recomputes every floor price, and the rows would otherwise be summed
    // once per floor.
    mutable std::vector<PriceProfits> mPriceProfits;
    // GetProfit by type and factory, kept the same way: every product asks
    // for its belt speed every frame.
    struct Profit {
        ProfitType type;
        int facID;
        float sum;
    };
    mutable std::vector<Profit> mProfits;
};

} // namespace Kiln
