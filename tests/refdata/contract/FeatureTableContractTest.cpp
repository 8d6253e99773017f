/*
 * Checks the rules for the mission, achievement, tip, shop and spin tables, on the shipped files
 * and on small texts built in place. Text assembles a table, TableContract checks it, and
 * ExpectOnly compares the outcome with one expected line, so a case fails on an extra violation as
 * well as on a missing one. Shipped mission, achievement and spin tables also go through the
 * loader, which must log nothing. The last test checks rows against a given set of factories and
 * floors.
 */
#include "refdata/RefTestSupport.h"

#include "launch/GameTableRules.h"
#include "refdata/contract/FeatureTableContract.h"
#include "refdata/contract/TableContract.h"
#include "refdata/loader/BaseRefDataMgr.h"
#include "refdata/tables/achievements/RefAchievement.h"
#include "refdata/tables/missions/RefMission.h"
#include "refdata/tables/shop/RefShop.h"
#include "refdata/tables/shop/RefSpin.h"
#include "refdata/tables/tips/RefTipGift.h"
#include "refdata/tables/tips/RefTipGuide.h"
#include "refdata/tables/tips/RefTipNew.h"

#include "platform/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

using namespace Kiln;
using Violation = TableContract::Violation;

namespace {

std::string Text(const std::string& columns, const std::vector<std::string>& rows) {
    std::string text = "comment\n" + columns + "\n";
    for (const auto& row : rows) text += row + "\n";
    return text;
}

std::string Describe(const std::vector<Violation>& vs) {
    std::string out;
    for (const auto& v : vs) out += v.table + ":" + std::to_string(v.line) + ": " + v.column + ": " + v.message + "\n";
    return out;
}

// No violation for an empty expectation, else exactly the one expected as
// "line: column: message".
void ExpectOnly(const std::vector<Violation>& vs, const std::string& expected) {
    if (expected.empty()) {
        EXPECT_TRUE(vs.empty()) << Describe(vs);
        return;
    }
    // ASSERT leaves this helper when the count is wrong, so vs[0] below is not read from an empty
    // list. The table name is not compared.
    ASSERT_EQ(vs.size(), 1u) << Describe(vs);
    EXPECT_EQ(std::to_string(vs[0].line) + ": " + vs[0].column + ": " + vs[0].message, expected);
}

// Cells in the test rows follow these columns by position, so a change of order here must be made
// in the rows too.
const std::string kMission = "MissionId\tIsActive\tMissionType\tCondition\tDesc\tRewardType\tRewardValue";
const std::string kAchievement = "Index\tFactoryID\tDesc\tFloorID\tCondition\tDifficulty\tProfit";
const std::string kGift = "Index\tTipGiftType\tIconStr\tDesc";
const std::string kGuide = "Index\tTipGuideType\tIconStr\tTitleIconStr\tDesc\tTime";
const std::string kShop = "ItemId\tItemType\tParam\tValue\tDesc";
const std::string kSpin = "Index\tRewardType\tValue\tProbability";

} // namespace

TEST(FeatureTableContract, ShippedTablesArePresentAndLoadCleanly) {
    GameTableRules::Register();
    // Used here for its destructor, which puts the store's roots back after the next line replaces
    // them.
    ScratchAssets scratch;
    Engine::ResourceStore::Instance().SetRoots({KILN_SOURCE_ASSETS});
    for (std::string_view table : FeatureTableContract::Tables())
        EXPECT_TRUE(Engine::ResourceStore::Instance().Resolve("Refdata/" + std::string(table), Engine::ResourceKind::Text))
            << table;
    // Capture starts before the loads so that a complaint from the loader lands in it.
    Engine::LogCapture log;
    // These maps outlive a single test; emptying them makes the rows checked below come from this
    // load.
    RefMission::cacheMap().clear();
    RefAchievement::cacheMap().clear();
    RefSpin::cacheMap().clear();
    BaseRefDataMgr::LoadGeneric(RefMission::cacheMap());
    BaseRefDataMgr::LoadGeneric(RefAchievement::cacheMap());
    BaseRefDataMgr::LoadGeneric(RefSpin::cacheMap());
    // The streamed text is evaluated on failure alone, so front() is not reached when the log is
    // empty.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    // Mission rewards are diamonds: coin rewards are 32-bit and worthless
    // once incomes grow.
    for (const auto& [id, row] : RefMission::cacheMap()) EXPECT_EQ(row->RewardType, Tallow::RewardType::Diamond) << id;
    // Every factory has achievements.
    std::set<int> factories;
    for (const auto& [id, row] : RefAchievement::cacheMap()) factories.insert(row->FactoryID);
    // The whole set is compared, so another factory with achievements needs its number added here.
    EXPECT_EQ(factories, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_LE(RefSpin::cacheMap().size(), static_cast<size_t>(RefSpin::kWheelSegments));
}

TEST(FeatureTableContract, ValidTablesPassAndBrokenOnesAreReported) {
    GameTableRules::Register();
    struct Case {
        const char* table;
        std::string text;
        std::string expected; // "" for a valid table; else "line: column: message"
    };
    const std::vector<Case> cases = {
        {"Mission", Text(kMission, {"1\t1\tT_ReachFloor\t3\tUnlock {0}\tDiamond\t5"}), ""},
        {"Mission", Text(kMission, {"1\t1\tT_ReachFloor\t0\tx\tDiamond\t5"}), "3: Condition: must be at least 1"},
        {"Mission", Text(kMission, {"0\t1\tC_Earn\t3\tx\tDiamond\t5"}), "3: MissionId: must be at least 1"},
        {"Mission", Text(kMission, {"1\t1\tNull\t3\tx\tDiamond\t5"}), "3: MissionType: Null cannot be used here"},
        {"Mission", Text(kMission, {"1\t1\tT_Fly\t3\tx\tDiamond\t5"}), "3: MissionType: \"T_Fly\" is not a MissionType"},
        {"Mission", Text(kMission, {"1\t1\tC_Earn\t3\tx\tGems\t5"}), "3: RewardType: \"Gems\" is not a RewardType"},
        {"Mission", Text(kMission, {"1\t1\tC_Earn\t3\tx\tDiamond\t-1"}), "3: RewardValue: must be at least 0"},
        {"Mission", Text(kMission, {"1\t1\tC_Earn\t3\tx\tDiamond\t1", "1\t1\tC_Spend\t3\tx\tDiamond\t1"}),
         "4: : first cell \"1\" repeats an earlier row; row skipped"},
        {"Mission", Text(kMission, {"1\t1\tC_Earn\t3\tx\tDiamond\t1", "01\t1\tC_Spend\t3\tx\tDiamond\t1"}),
         "4: MissionId: MissionId 1 appears twice (first on line 3)"},
        {"Achievement", Text(kAchievement, {"1\t1\tx\t0\t3\t0.5\t0.1"}), ""},
        {"Achievement", Text(kAchievement, {"1\t1\tx\t0\t1\t0.5\t0.1"}),
         "3: Condition: Condition x Difficulty truncates to 0; the target must be at least 1"},
        {"Achievement", Text(kAchievement, {"1\t1\tx\t-2\t3\t1\t0.1"}), "3: FloorID: must be at least 0"},
        {"Achievement", Text(kAchievement, {"1\t1\tx\t0\t3\t1\t-0.1"}), "3: Profit: must not be negative"},
        {"TipGift", Text(kGift, {"1\tCash\tgift\tx", "2\tGoldProduct\tgold\tx"}), ""},
        {"TipGift", Text(kGift, {"1\tCash\tgift\tx"}),
         "0: TipGiftType: no GoldProduct row: the gold product would never be offered"},
        {"TipGift", Text(kGift, {"1\tGoldProduct\tgold\tx"}),
         "0: TipGiftType: no Cash row: the cash gift would never be offered"},
        {"TipGift", Text(kGift, {"1\tCash\t../up\tx", "2\tGoldProduct\tgold\tx"}),
         "3: IconStr: name \"../up\" may only hold letters, digits, '_' and '-'"},
        {"TipGuide", Text(kGuide, {"1\tShop\tshop\tshop_t\tx\t-5"}), "3: Time: must not be negative"},
        {"TipGuide", Text(kGuide, {"1\tHelp\tshop\tshop_t\tx\t5"}), "3: TipGuideType: \"Help\" is not a TipGuideType"},
        {"Shop", Text(kShop, {"1\tTimeWarp\t-1\t3600\tx"}), "3: Param: must be at least 0"},
        {"Shop", Text(kShop, {"1\tBoost\t5\t-3600\tx"}), "3: Value: must be at least 0"},
        {"Spin", Text(kSpin, {"1\tDiamond\t5\t1"}), ""},
        {"Spin", Text(kSpin, {"1\tDiamond\t5\t0"}), "3: Probability: must be at least 1"},
        {"Spin", Text(kSpin, {}), "0: : the table has no rows"},
        {"Spin",
         Text(kSpin, {"1\tCoin\t1\t1", "2\tCoin\t1\t1", "3\tCoin\t1\t1", "4\tCoin\t1\t1", "5\tCoin\t1\t1", "6\tCoin\t1\t1",
                      "7\tCoin\t1\t1", "8\tCoin\t1\t1", "9\tCoin\t1\t1"}),
         "0: : 9 rows but the wheel has 8 segments: a drawn row would have no segment to show it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // No world is passed, so the mission for floor 3 passes without that floor being defined.
        ExpectOnly(TableContract::CheckTable(c.table, "t.txt", c.text), c.expected);
    }
}

TEST(FeatureTableContract, TheTableCheckReadsTheFeatureTablesBesideTheFactories) {
    GameTableRules::Register();
    ScratchAssets assets;
    std::string factories = Text("Index\tTemplateName\tFactoryType\tUnlockCost", {"1\tFactory_1\tA\t1000"});
    std::string floors = "c\nFloorID\tFactory\tFloorNum\tUnlockTime\tTemplate\tProductTemplate\tEntrance\tEntranceR\tStairUp\t"
                         "StairUpR\tLapTime\tPinNum\n";
    // The contract wants ten floors in a factory, numbered in order, so this is the smallest set
    // that passes.
    for (int n = 1; n <= 10; ++n)
        floors += std::to_string(n) + "\t1\t" + std::to_string(n) + "\t0\tFloor_A\tProduct_1\t0.8\t0.78\t0.9\t0.88\t8\t2\n";
    assets.Write("Refdata/Factory.txt", factories);
    assets.Write("Refdata/Floor.txt", floors);
    // The feature tables are absent here and that is no violation; Spin.txt is checked once it is
    // there.
    EXPECT_TRUE(TableContract::Check(assets.Root()).empty());
    assets.Write("Refdata/Spin.txt", Text(kSpin, {"1\tDiamond\t5\t0"}));
    auto vs = TableContract::Check(assets.Root());
    ASSERT_EQ(vs.size(), 1u) << Describe(vs);
    EXPECT_EQ(vs[0].table, "Spin.txt");
    EXPECT_EQ(vs[0].column, "Probability");
}

TEST(FeatureTableContract, RowsNameOnlyFactoriesAndFloorsTheGameHas) {
    GameTableRules::Register();
    FeatureTableContract::World world;
    world.factories = {1, 2};
    // Floors 1 to 10 belong to factory 1 and 11 to 20 to factory 2, so floor 12 fits factory 2
    // alone and 21 is the first id past the end.
    for (int id = 1; id <= 20; ++id) world.floorFactory[id] = id <= 10 ? 1 : 2;
    // A FloorID of 0 is not looked up as a floor: the row with factory 3 and floor 0 reports the
    // factory alone. For missions the type decides whether Condition is looked up among factories
    // or floors.
    const std::pair<std::string, std::string> cases[] = {
        {Text(kAchievement, {"1\t2\tx\t12\t3\t1\t0.1"}), ""},
        {Text(kAchievement, {"1\t1\tx\t12\t3\t1\t0.1"}), "3: FloorID: floor 12 belongs to factory 2, not 1"},
        {Text(kAchievement, {"1\t3\tx\t0\t3\t1\t0.1"}), "3: FactoryID: there is no factory 3"},
        {Text(kAchievement, {"1\t2\tx\t21\t3\t1\t0.1"}), "3: FloorID: there is no floor 21"},
        {Text(kMission, {"1\t1\tT_ReachFactory\t3\tx\tDiamond\t5"}), "3: Condition: there is no factory 3"},
        {Text(kMission, {"1\t1\tT_ReachFloor\t21\tx\tDiamond\t5"}), "3: Condition: there is no floor 21"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        // MissionId occurs in the mission header but not in the achievement one, so it tells the
        // two apart.
        const char* table = text.find("MissionId") != std::string::npos ? "Mission" : "Achievement";
        ExpectOnly(TableContract::CheckTable(table, "t.txt", text, world), expected);
    }
}
