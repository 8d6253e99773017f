#pragma once

#include "economy/check/CheckResult.h"
#include "framework/save/IntCfgKey.h"

#include <string>

namespace Kiln {

class RefUpgrade;

// One research row and its stored level ("Upgrade_{Index}_LV").
class UpgradeInfo {
public:
    explicit UpgradeInfo(const RefUpgrade* ref);

    bool IsMax() const;
    float LvProgress() const;
    // Profit per level times the level.
    float Profit() const;
    // Coins for Common rows (research discount and current factory applied),
    // diamonds for Epic rows.
    double UpCost() const;
    CheckResult CanUpgrade() const;
    int CanFreeUpgradeCount() const;
    std::string GetProfitStr(int lv) const;
    // Pays UpCost without checking (callers check CanUpgrade), then levels.
    void Upgrade();
    // One level, also the reward of the free-level advert.
    void OnSuccessUpgrade();

    const RefUpgrade* mRefUpgrade;
    Tallow::IntCfgKey mLevel;
};

} // namespace Kiln
