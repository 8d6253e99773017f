/*
 * Gathers the features' table rules into one call, which Launch makes before loading because the
 * loads skip rows that break a rule.
 */
#include "launch/GameTableRules.h"

#include "economy/upgrade/UpgradeTableRule.h"
#include "meta/achievements/AchievementTableRule.h"
#include "meta/missions/MissionTableRule.h"
#include "meta/shop/ShopTableRules.h"
#include "meta/tips/TipTableRules.h"

namespace Kiln {

void GameTableRules::Register() {
    UpgradeTableRule::Register();
    MissionTableRule::Register();
    AchievementTableRule::Register();
    TipTableRules::Register();
    ShopTableRules::Register();
}

} // namespace Kiln
