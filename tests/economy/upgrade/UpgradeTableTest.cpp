#include "economy/upgrade/RefUpgrade.h"
#include "platform/Log.h"
#include "refdata/loader/D2TableMgr.h"

#include <gtest/gtest.h>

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

    Engine::LogCapture log;
    auto& cache = RefUpgrade::cacheMap();
    cache.clear();
    auto parsed = Kiln::D2TableMgr::LoadTableByText("upgrade", text.str(), 2, 3);
    Kiln::D2TableMgr::LoadByTable(cache, parsed);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front(); // every cell and enum reads cleanly
    ASSERT_EQ(cache.size(), parsed.size()) << "duplicate Index";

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
        if (row->UpgradeType == UpgradeType::Common && row->FactoryID > 0) commonFactories.insert(row->FactoryID);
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
