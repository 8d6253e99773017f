/*
 * Checks the authored upgrade.txt against what the game code assumes, then feeds in made-up rows
 * to show that the table rule rejects the bad ones. Text goes through LoadTableByText into parsed
 * rows; from there it either fills the typed cache of RefUpgrade or goes to TableRules, where
 * Check reports violations and Filter also removes the rows. The cache outlives a test, so the
 * first test empties it before and after use.
 */
#include "economy/upgrade/RefUpgrade.h"
#include "economy/upgrade/UpgradeTableRule.h"
#include "refdata/contract/TableContract.h"
#include "refdata/contract/TableRules.h"
#include "support/KilnProcess.h"
#include "platform/Log.h"
#include "refdata/loader/D2TableMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

using Kiln::ProfitType;
using Kiln::RefUpgrade;
using Kiln::UpgradeType;

// The authored research table against what the game relies on.
TEST(UpgradeTable, AuthoredRowsMeetTheContract) {
    std::ifstream file(std::string(KILN_SOURCE_ASSETS) + "/refdata/upgrade.txt");
    ASSERT_TRUE(file) << "assets/refdata/upgrade.txt missing";
    std::stringstream text;
    text << file.rdbuf();

    // The capture has to start before the load, because bad cells and enum names show up only as
    // log lines.
    Engine::LogCapture log;
    auto& cache = RefUpgrade::cacheMap();
    cache.clear();
    auto parsed = Kiln::D2TableMgr::LoadTableByText("upgrade", text.str(), 2, 3);
    Kiln::D2TableMgr::LoadByTable(cache, parsed);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front(); // every cell and enum reads cleanly
    // The cache is keyed by Index, so two rows with the same Index would leave it one entry
    // shorter than the parsed table.
    ASSERT_EQ(cache.size(), parsed.size()) << "duplicate Index";

    // These gather what no single row can show: that each profit type occurs, that each factory
    // has a Common row, and that both time bonuses exist.
    std::set<ProfitType> types;
    std::set<int> commonFactories;
    int epicRows = 0;
    bool boostOnZero = false, autoOnZero = false;
    for (const auto& [id, row] : cache) {
        SCOPED_TRACE("Index " + std::to_string(id));
        EXPECT_EQ(row->Index, id);
        EXPECT_GE(row->Max, 1);
        EXPECT_GT(row->Profit, 0.0f);
        EXPECT_GE(row->BaseCost, 1);
        EXPECT_GT(row->GrindRate, 0.0f);
        EXPECT_GE(row->FactoryID, 0);
        EXPECT_LE(row->FactoryID, 6);
        EXPECT_NE(row->Desc.find("{0}"), std::string::npos);
        EXPECT_EQ(row->Name.find_first_of("{}"), std::string::npos); // a format with no arguments
        types.insert(row->ProfitType);
        if (row->UpgradeType == UpgradeType::Epic) ++epicRows;
        // Factory 0 is left out, so the set can be compared with exactly 1 to 6 below.
        if (row->UpgradeType == UpgradeType::Common && row->FactoryID > 0) commonFactories.insert(row->FactoryID);
        // The research window lists Epic rows and the Common rows of the
        // factory shown: every row is on some tab.
        EXPECT_TRUE(row->UpgradeType == UpgradeType::Epic || row->FactoryID > 0) << "no tab lists it";
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(KILN_SOURCE_ASSETS) / "icons" / (row->IconStr + ".svg")))
            << row->IconStr << " is no picture";
        bool timeRow = row->ProfitType == ProfitType::BoostTime || row->ProfitType == ProfitType::AutoCollectTime;
        if (timeRow) {
            EXPECT_EQ(row->FactoryID, 0) << "time bonuses only count on factory 0";
        }
        boostOnZero |= row->ProfitType == ProfitType::BoostTime && row->FactoryID == 0;
        autoOnZero |= row->ProfitType == ProfitType::AutoCollectTime && row->FactoryID == 0;
    }
    EXPECT_EQ(types.size(), Kiln::RefEnumNames<ProfitType>::kMembers.size()) << "a profit type has no row";
    EXPECT_EQ(commonFactories, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_GE(epicRows, 2);
    EXPECT_TRUE(boostOnZero);
    EXPECT_TRUE(autoOnZero);
    cache.clear();
}

// The table check covers upgrade.txt and the game loads it under the same
// rule: a negative cost or a research discount of 100% would pay the player,
// and a Common row of every factory would be on no tab of the research window.
TEST(UpgradeTable, CheckAndLoadRefuseRowsThatPayThePlayer) {
    // The rule must be registered before Check and Filter run, or they would have no upgrade rule
    // to apply.
    Kiln::UpgradeTableRule::Register();
    const std::string header =
        "upgrades\nIndex\tFactoryID\tUpgradeType\tName\tIconStr\tDesc\tBaseCost\tProfit\tProfitType\tMax\tGrindRate\n";
    const std::string good = "1\t0\tEpic\tBoost\tb\t{0}\t50\t1\tBoostTime\t5\t1.2\n";
    const std::string negative = "2\t1\tCommon\tPrice\tp\t{0}\t-50\t0.5\tProductPrice\t5\t1.2\n";
    // 0.25 per level times 4 levels is a discount of exactly 1, which would bring prices down to 0
    // at the top level.
    const std::string free = "3\t1\tCommon\tCheap\tc\t{0}\t100\t0.25\tResearchCost\t4\t1.5\n";
    const std::string unlisted = "4\t0\tCommon\tGifts\tg\t{0}\t80\t0.1\tFreeCash\t10\t1\n";

    auto parsed = Kiln::D2TableMgr::LoadTableByText("upgrade", header + good + negative + free + unlisted, 2, 3);
    auto violations = Kiln::TableRules::Check(parsed, "upgrade", "upgrade.txt");
    ASSERT_EQ(violations.size(), 3u);
    EXPECT_EQ(violations[0].Text(), "upgrade.txt:4: BaseCost: must be at least 1");
    EXPECT_EQ(violations[1].Text(), "upgrade.txt:5: Profit: a research discount times Max must stay below 1");
    EXPECT_EQ(violations[2].Text(),
              "upgrade.txt:6: UpgradeType: a Common row of factory 0 is never listed: make it Epic or give it a factory");

    Engine::LogCapture log;
    EXPECT_EQ(Kiln::TableRules::Filter(parsed, "upgrade"), 3u);
    ASSERT_EQ(parsed.rows.size(), 1u);
    EXPECT_EQ(parsed.rows[0].key, "1");
    EXPECT_TRUE(log.Contains("upgrade.txt:4: BaseCost: must be at least 1"));

    // --check-tables reads upgrade.txt too.
    KilnTest::TempDir dir("upgradecheck");
    // The authored factory and floor tables are put beside the made-up one, so the single
    // violation expected below has to come from upgrade.txt.
    for (const char* table : {"factory.txt", "floor.txt"})
        std::filesystem::copy_file(std::filesystem::path(KILN_SOURCE_ASSETS) / "refdata" / table, dir.path() / table);
    KilnTest::WriteFile(dir.path(), "upgrade.txt", header + good + negative);
    auto found = Kiln::TableContract::Check(dir.path());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Text(), "upgrade.txt:4: BaseCost: must be at least 1");
}
