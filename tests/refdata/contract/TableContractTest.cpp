/*
 * Checks the contract that the factory and floor tables must keep, on the shipped files and on a
 * small valid pair held in memory. Fixture holds both tables as rows of cells, joins them into
 * text and passes them to the checker; a broken case changes the fixture and expects a given
 * violation on a given line. The last test writes the fixture to a scratch folder to cover file
 * reading, template lookup, and the return value and printed lines of RunCheckTables.
 */
#include "refdata/RefTestSupport.h"

#include "refdata/contract/CheckTables.h"
#include "refdata/contract/TableContract.h"
#include "refdata/loader/BaseRefDataMgr.h"
#include "refdata/tables/RefFactory.h"
#include "refdata/tables/RefFloor.h"

#include "platform/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Kiln;
using Violation = TableContract::Violation;

namespace {

// A small valid pair of tables: two factories of ten floors.
struct Fixture {
    // Row 0 holds the column names, so a data row's index equals its id: factories[2][0] is the
    // key of factory 2.
    std::vector<std::vector<std::string>> factories{
        {"Index", "TemplateName", "FactoryType", "UnlockCost"},
        {"1", "Factory_1", "A", "1000"},
        {"2", "Factory_2", "B", "1e13"},
    };
    std::vector<std::vector<std::string>> floors;

    // Ids run on across factories, so factory 2 holds floors 11 to 20. UnlockTime starts at 0 in
    // each factory and rises by one per floor. The rows share Floor_A and therefore the same
    // layout numbers, as the contract requires of rows with one floor template.
    Fixture() {
        floors.push_back({"FloorID", "Factory", "FloorNum", "UnlockTime", "Template", "ProductTemplate", "Entrance",
                          "EntranceR", "StairUp", "StairUpR", "LapTime", "PinNum"});
        int id = 1;
        for (int factory = 1; factory <= 2; ++factory) {
            for (int num = 1; num <= 10; ++num, ++id) {
                floors.push_back({std::to_string(id), std::to_string(factory), std::to_string(num),
                                  std::to_string(num - 1), "Floor_A", "Product_" + std::to_string(factory), "0.8",
                                  "0.78", "0.9", "0.88", "8", "2"});
            }
        }
    }

    static std::string Join(const std::vector<std::vector<std::string>>& rows) {
        std::string text = "comment line\n";
        for (const auto& row : rows) {
            // An empty cell still keeps its place between tabs, which the empty-name case relies
            // on.
            for (size_t i = 0; i < row.size(); ++i) text += (i ? "\t" : "") + row[i];
            text += "\n";
        }
        return text;
    }
    std::vector<Violation> Check() const { return TableContract::CheckTexts(Join(factories), Join(floors)); }
};

std::string Describe(const std::vector<Violation>& vs) {
    std::string out;
    for (const auto& v : vs) out += v.table + ":" + std::to_string(v.line) + ": " + v.column + ": " + v.message + "\n";
    return out;
}

// Floor rows are 1-based after the field row: floor row r sits at file line r + 2.
constexpr size_t kFloorCol(const char* name) {
    // Must keep the order of the column row built in Fixture, as the result indexes its cells.
    // Callers pass a listed name; 99 lies beyond the twelve cells and is no usable index.
    constexpr const char* cols[] = {"FloorID", "Factory",  "FloorNum", "UnlockTime", "Template", "ProductTemplate",
                                    "Entrance", "EntranceR", "StairUp", "StairUpR", "LapTime", "PinNum"};
    for (size_t i = 0; i < 12; ++i) {
        if (std::string_view(cols[i]) == name) return i;
    }
    return 99;
}

} // namespace

TEST(TableContract, ShippedTablesKeepTheContract) {
    auto violations = TableContract::Check(KILN_SOURCE_ASSETS);
    EXPECT_TRUE(violations.empty()) << Describe(violations);
    // Check accepts the table folder itself as well as the asset root.
    auto fromFolder = TableContract::Check(std::filesystem::path(KILN_SOURCE_ASSETS) / "refdata");
    EXPECT_TRUE(fromFolder.empty()) << Describe(fromFolder);
}

TEST(TableContract, ShippedTablesLoadAsTheGameUsesThem) {
    ScratchAssets scratch; // keeps the store's roots intact afterwards
    Engine::ResourceStore::Instance().SetRoots({KILN_SOURCE_ASSETS});
    Engine::LogCapture log;
    std::map<int, std::unique_ptr<RefFactory>> factories;
    std::map<int, std::unique_ptr<RefFloor>> floors;
    BaseRefDataMgr::LoadGeneric(factories, "Kiln/Refdata/Factory");
    BaseRefDataMgr::LoadGeneric(floors, "Kiln/Refdata/Floor");
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    // ASSERT stops the test here if the counts are wrong, because the at() calls below throw on a
    // missing row.
    ASSERT_GE(factories.size(), 6u);
    ASSERT_EQ(floors.size(), factories.size() * 10);

    // The first floor is free by formula; it must also be instant.
    EXPECT_EQ(floors.at(1)->Factory, 1);
    EXPECT_EQ(floors.at(1)->UnlockTime, 0.0f);
    // Early timers short, later ones longer within each factory.
    for (const auto& [id, floor] : floors) {
        // A factory's first floor is skipped, since id - 1 is then the last floor of the factory
        // before, or absent for floor 1. Equal timers pass.
        if (floor->FloorNum > 1) {
            EXPECT_GE(floor->UnlockTime, floors.at(id - 1)->UnlockTime) << id;
        }
    }
    // A factory costs more than the one before, so each world is a step up.
    for (const auto& [id, factory] : factories) {
        // Factory 1 has no predecessor. Unlike the timers, equal costs fail.
        if (id > 1) {
            EXPECT_GT(factory->UnlockCost, factories.at(id - 1)->UnlockCost) << id;
        }
    }
}

TEST(TableContract, ValidFixturePasses) {
    Fixture f;
    auto vs = f.Check();
    EXPECT_TRUE(vs.empty()) << Describe(vs);
}

TEST(TableContract, BrokenFixturesAreReported) {
    struct Case {
        const char* what;
        std::function<void(Fixture&)> breakIt;
        const char* table;
        // The 1-based file line, or 0 when the violation concerns the table as a whole.
        int line;
        const char* column;
        const char* message; // a part of the message
    };
    auto floorCell = [](Fixture& f, size_t row, const char* col, std::string v) { f.floors[row][kFloorCol(col)] = v; };
    const Case cases[] = {
        {"gap in factory ids", [](Fixture& f) { f.factories[2][0] = "3"; }, "factory", 4, "Index", "consecutive"},
        {"no factory 1",
         [](Fixture& f) {
             f.factories[1][0] = "3";
         },
         "factory", 0, "Index", "factory 1 is missing"},
        {"key not a number", [](Fixture& f) { f.factories[2][0] = "two"; }, "factory", 4, "Index", "not a whole number"},
        {"zero cost", [](Fixture& f) { f.factories[1][3] = "0"; }, "factory", 3, "UnlockCost", "above 0"},
        {"cost beyond float", [](Fixture& f) { f.factories[1][3] = "1e40"; }, "factory", 3, "UnlockCost", "not a number"},
        {"unknown type", [](Fixture& f) { f.factories[1][2] = "Z"; }, "factory", 3, "FactoryType", "not A, B or C"},
        {"column missing", [](Fixture& f) { f.factories[0][3] = "Cost"; }, "factory", 2, "UnlockCost", "missing"},
        {"key not first", [](Fixture& f) { std::swap(f.floors[0][0], f.floors[0][1]); }, "floor", 2, "Factory",
         "first column"},
        {"nine floors", [](Fixture& f) { f.floors.pop_back(); }, "floor", 0, "Factory", "factory 2 has 9 floors"},
        {"floor of no factory", [&](Fixture& f) { floorCell(f, 20, "Factory", "7"); }, "floor", 22, "Factory",
         "no factory with Index 7"},
        {"numbers out of order",
         [&](Fixture& f) {
             floorCell(f, 3, "FloorNum", "4");
             floorCell(f, 4, "FloorNum", "3");
         },
         "floor", 5, "FloorNum", "FloorNum 4 where 3 is expected"},
        {"repeated FloorID", [&](Fixture& f) { floorCell(f, 12, "FloorID", " 11"); }, "floor", 14, "FloorID",
         "FloorID 11 appears twice"},
        {"first floor not 1",
         [&](Fixture& f) {
             for (size_t r = 1; r < f.floors.size(); ++r) floorCell(f, r, "FloorID", std::to_string(r + 1));
         },
         "floor", 3, "FloorID", "must have FloorID 1"},
        {"no pins", [&](Fixture& f) { floorCell(f, 5, "PinNum", "0"); }, "floor", 7, "PinNum", "at least 1"},
        {"zero lap", [&](Fixture& f) { floorCell(f, 5, "LapTime", "0"); }, "floor", 7, "LapTime", "above 0"},
        {"negative timer", [&](Fixture& f) { floorCell(f, 5, "UnlockTime", "-1"); }, "floor", 7, "UnlockTime",
         "0 or more"},
        {"fractional timer", [&](Fixture& f) { floorCell(f, 5, "UnlockTime", "1.5"); }, "floor", 7, "UnlockTime",
         "not a whole number"},
        {"fraction above 1", [&](Fixture& f) { floorCell(f, 5, "StairUp", "1.2"); }, "floor", 7, "StairUp",
         "between 0 and 1"},
        {"path in a name", [&](Fixture& f) { floorCell(f, 5, "Template", "../Floor_A"); }, "floor", 7, "Template",
         "letters, digits"},
        {"empty name", [&](Fixture& f) { floorCell(f, 5, "ProductTemplate", ""); }, "floor", 7, "ProductTemplate",
         "empty"},
        {"one name in two folders", [&](Fixture& f) { floorCell(f, 5, "ProductTemplate", "Floor_A"); }, "floor", 7,
         "ProductTemplate", "also used under \"land\""},
        {"layout disagrees", [&](Fixture& f) { floorCell(f, 5, "LapTime", "9"); }, "floor", 7, "LapTime",
         "same floor template"},
        {"lone cell row", [](Fixture& f) { f.floors.push_back({"99"}); }, "floor", 23, "", "single cell"},
    };
    for (const auto& c : cases) {
        Fixture f;
        c.breakIt(f);
        auto vs = f.Check();
        bool found = false;
        // One change can break several rules: renaming factory 2 to 3 also strands the floors that
        // name 2. One matching violation is therefore enough, and others are allowed.
        for (const auto& v : vs) {
            found = found || (v.table == c.table && v.line == c.line && v.column == c.column &&
                              v.message.find(c.message) != std::string::npos);
        }
        EXPECT_TRUE(found) << c.what << ", got:\n" << Describe(vs);
    }
}

TEST(TableContract, ReadsFilesFindsTemplatesAndPrints) {
    ScratchAssets assets;
    Fixture f;
    assets.Write("Refdata/Factory.txt", Fixture::Join(f.factories));
    assets.Write("Refdata/Floor.txt", Fixture::Join(f.floors));
    // No template files exist yet, so this passes because they are not looked up by default.
    EXPECT_TRUE(TableContract::Check(assets.Root()).empty());

    TableContract::Options withTemplates;
    withTemplates.checkTemplates = true;
    for (const char* t : {"Factory/Factory_1", "Factory/Factory_2", "land/Floor_A", "Product/Product_1"})
        assets.Write(std::string(t) + ".json", "{}");
    auto vs = TableContract::Check(assets.Root(), withTemplates);
    ASSERT_EQ(vs.size(), 1u) << Describe(vs);
    EXPECT_EQ(vs[0].table, "Floor.txt");
    EXPECT_EQ(vs[0].line, 13); // the first row naming Product_2
    EXPECT_EQ(vs[0].message, "template \"Product/Product_2\" not found");

    // gtest allows one stdout capture at a time, so this one is collected before the next begins.
    testing::internal::CaptureStdout();
    // The result is 0 even though Product_2 still has no file, so templates are not part of this
    // check.
    EXPECT_EQ(RunCheckTables(assets.Root().string()), 0);
    std::string ok = testing::internal::GetCapturedStdout();
    EXPECT_THAT(ok, testing::HasSubstr("tables OK"));

    f.floors[5][kFloorCol("PinNum")] = "0";
    assets.Write("Refdata/Floor.txt", "\n" + Fixture::Join(f.floors)); // an empty line: numbering shifts, file lines do not
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunCheckTables(assets.Root().string()), 1);
    std::string bad = testing::internal::GetCapturedStdout();
    EXPECT_THAT(bad, testing::HasSubstr("Floor.txt:8: PinNum: must be at least 1\n"));
    EXPECT_THAT(bad, testing::HasSubstr("2 table contract violations in "));

    auto missing = TableContract::Check(assets.Root() / "nowhere");
    // A folder that does not exist is reported through violations, not by an exception.
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_THAT(missing[0].message, testing::HasSubstr("table not found"));
}
