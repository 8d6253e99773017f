/*
 * Writes small tab-separated tables into scratch assets, loads them through BaseRefDataMgr into
 * maps keyed by id, and checks which rows remain and what was logged. The last test needs no files
 * and hands parsed text straight to TableRules::Filter. In both loading tests the LogCapture
 * exists before the load, so the rejections land in it, and pendings has to be back at zero
 * afterwards.
 */
#include "refdata/RefTestSupport.h"

#include "refdata/contract/TableRules.h"
#include "refdata/loader/BaseRefDataMgr.h"
#include "refdata/tables/RefFactory.h"
#include "refdata/tables/RefFloor.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace Kiln;

namespace {

// Only the LapTime and PinNum cells vary, so a row can break one rule at a time; the id doubles as
// FloorNum.
std::string FloorRow(int id, const std::string& lap, const std::string& pins) {
    return std::to_string(id) + "\t1\t" + std::to_string(id) + "\t0\tLand\tProd\t0.5\t0.5\t0.6\t0.6\t" + lap + "\t" + pins +
           "\n";
}

const char* kFloorHeader = "floors\nFloorID\tFactory\tFloorNum\tUnlockTime\tTemplate\tProductTemplate\tEntrance\t"
                           "EntranceR\tStairUp\tStairUpR\tLapTime\tPinNum\n";

} // namespace

// The game holds its tables to the contract its check states: a row that
// breaks it is skipped with "table:line: column: reason", the rest is used.
TEST(TableRules, TheGameSkipsRowsThatBreakTheContract) {
    ScratchAssets scratch;
    scratch.Write("Refdata/Floor.txt",
                  std::string(kFloorHeader) + FloorRow(1, "4", "2") + FloorRow(2, "-1", "2") + FloorRow(3, "4", "-1"));
    Engine::LogCapture log;
    std::map<int, std::unique_ptr<RefFloor>> floors;
    BaseRefDataMgr::LoadGeneric(floors, "Refdata/Floor");
    ASSERT_EQ(floors.size(), 1u);
    EXPECT_EQ(floors.count(1), 1u);
    EXPECT_TRUE(log.Contains("floor.txt:4: LapTime: must be above 0 seconds"));
    EXPECT_TRUE(log.Contains("floor.txt:5: PinNum: must be at least 1"));
    EXPECT_EQ(BaseRefDataMgr::pendings, 0);
}

TEST(TableRules, AMissingColumnEmptiesTheTableAndAMissingTableStaysEmpty) {
    ScratchAssets scratch;
    scratch.Write("Refdata/Factory.txt", "factories\nIndex\tTemplateName\tFactoryType\n1\tFac1\tA\n");
    Engine::LogCapture log;
    std::map<int, std::unique_ptr<RefFactory>> factories;
    BaseRefDataMgr::LoadGeneric(factories, "Refdata/Factory");
    EXPECT_TRUE(factories.empty());
    EXPECT_TRUE(log.Contains("factory.txt:2: UnlockCost: column is missing"));

    std::map<int, std::unique_ptr<RefFloor>> floors;
    BaseRefDataMgr::LoadGeneric(floors, "Refdata/Floor");
    EXPECT_TRUE(floors.empty());
    EXPECT_EQ(BaseRefDataMgr::pendings, 0);
}

TEST(TableRules, TablesWithoutARuleAreLeftAlone) {
    auto parsed = D2TableMgr::LoadTableByText("sounds", "s\nName\tVolume\nclick\t-1\n", 2, 3);
    EXPECT_EQ(TableRules::Filter(parsed, "sounds"), 0u);
    EXPECT_EQ(parsed.rows.size(), 1u);
}
