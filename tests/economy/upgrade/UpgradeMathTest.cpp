/*
 * Pins the research formulas to figures worked out by hand: the cost of the next level for Common
 * and Epic rows, and the short text that shows a profit. It also reads the enum name tables back
 * in both directions. The cost tests are plain calls, but the profit texts depend on the language
 * held by the Localization singleton, so the last test has to clear it again when it is done.
 */
#include "economy/upgrade/ProfitType.h"
#include "economy/upgrade/UpgradeMath.h"
#include "economy/upgrade/UpgradeType.h"
#include "platform/localization/Localization.h"

#include <gtest/gtest.h>

#include <cmath>

using Kiln::ProfitType;
using Kiln::UpgradeMath;

// The cases share one rule: x = 0.86 * grind * (level + 1), where the whole part of x is a power
// of ten and the fraction is added to 1. For grind 2 and level 2, x = 5.16, so 10^5 * 1.16 * base
// 5 = 580000. Each factory after the first multiplies by another 10^10.
TEST(UpgradeMath, CommonCostByHand) {
    struct Case {
        float grind;
        int level, base, facID;
        float research;
        double expected;
    };
    const Case cases[] = {
        {1.0f, 0, 10, 1, 0.0f, 18.6},        // x = 0.86: 10 * 1.86
        {1.0f, 1, 10, 1, 0.0f, 172.0},       // x = 1.72: 10 * 10 * 1.72
        {1.0f, 0, 10, 2, 0.0f, 1.86e11},     // a later factory: * 10^10
        {1.0f, 0, 10, 1, 0.05f, 17.67},      // research discount 5 %
        {2.0f, 2, 5, 1, 0.0f, 580000.0},     // x = 5.16: 10^5 * 5 * 1.16
        {1.5f, 4, 100, 3, 0.1f, 1.305e28},   // x = 6.45: 10^6 * 10^20 * 100 * 1.45 * 0.9
    };
    for (const auto& c : cases) {
        // Costs run from about 17 to 1e28, so the ratio to the expected value is compared with 1
        // and a single tolerance fits them all.
        double cost = UpgradeMath::CommonCost(c.grind, c.level, c.base, c.facID, c.research);
        // Single-precision steps: agree to about six digits.
        EXPECT_NEAR(cost / c.expected, 1.0, 2e-6) << "grind " << c.grind << " level " << c.level;
    }
}

TEST(UpgradeMath, CommonCostOfAbsurdRatesIsNeverAffordable) {
    // The power of ten would be about 8.6e11 here, while a double ends near 10^308.
    EXPECT_TRUE(std::isinf(UpgradeMath::CommonCost(1e9f, 1000, 10, 1, 0.0f)));
}

TEST(UpgradeMath, EpicCostIsLinear) {
    // Base plus grind times level: 5 + 2 * 3 = 11. These values have exact binary forms, so plain
    // equality holds.
    EXPECT_EQ(UpgradeMath::EpicCost(2.0f, 0, 5), 5.0);
    EXPECT_EQ(UpgradeMath::EpicCost(2.0f, 3, 5), 11.0);
    EXPECT_EQ(UpgradeMath::EpicCost(0.5f, 3, 1), 2.5);
}

TEST(UpgradeMath, ProfitTexts) {
    EXPECT_EQ(UpgradeMath::ProfitStr(ProfitType::ResearchCost, 0.05f, 1), "-5%");
    EXPECT_EQ(UpgradeMath::ProfitStr(ProfitType::BoostTime, 1.5f, 1), "+1.5 min");
    EXPECT_EQ(UpgradeMath::ProfitStr(ProfitType::AutoCollectTime, 1.0f, 2), "+2 min");
    EXPECT_EQ(UpgradeMath::ProfitStr(ProfitType::ProductPrice, 0.1f, 3), "+30%");
    EXPECT_EQ(UpgradeMath::ProfitStr(ProfitType::FreeCash, 0.125f, 1), "+13%"); // half away from zero
    EXPECT_EQ(UpgradeMath::ProfitStr(ProfitType::ConveyorSpeed, 0.2f, 0), "+0%");
    EXPECT_EQ(UpgradeMath::ProfitStr(static_cast<ProfitType>(42), 1.0f, 1), "");
}

TEST(UpgradeEnums, NameTablesReadBack) {
    for (const auto& [name, value] : Kiln::RefEnumNames<ProfitType>::kMembers) {
        EXPECT_EQ(Kiln::RefEnum<ProfitType>::Parse(name), value);
        EXPECT_EQ(Kiln::ProfitTypeName(value), name);
    }
    EXPECT_EQ(static_cast<int>(ProfitType::FreeCash), 7);
    // Parsing ignores case, but it needs the whole member name.
    EXPECT_EQ(Kiln::RefEnum<ProfitType>::Parse("boosttime"), ProfitType::BoostTime);
    EXPECT_FALSE(Kiln::RefEnum<ProfitType>::Parse("Speed").has_value());
    EXPECT_EQ(Kiln::RefEnum<Kiln::UpgradeType>::Parse("EPIC"), Kiln::UpgradeType::Epic);
    EXPECT_EQ(Kiln::UpgradeTypeName(Kiln::UpgradeType::Common), "Common");
}

TEST(UpgradeMath, TimeProfitsSpeakTheCurrentLanguage) {
    auto& loc = Engine::Localization::Instance();
    loc.Clear();
    loc.AddLanguage({"English", "en", true}, "msgid \"+{0} min\"\nmsgstr \"+{0} min\"\n");
    loc.AddLanguage({"Chinese", "zh_CN", true}, "msgid \"+{0} min\"\nmsgstr \"+{0} 分钟\"\n");
    loc.SetCurrentLanguage("Chinese");
    EXPECT_EQ(UpgradeMath::ProfitStr(ProfitType::BoostTime, 1.5f, 1), "+1.5 分钟");
    EXPECT_EQ(UpgradeMath::ProfitStr(ProfitType::ResearchCost, 0.05f, 1), "-5%");
    loc.Clear();
}
