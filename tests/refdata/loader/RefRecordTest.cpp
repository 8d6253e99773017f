/*
 * Follows table text on its way to typed records: D2TableMgr parses it into rows, LoadByTable
 * turns these into records in a map keyed by id, and each record fills its fields through readers
 * that take a column name. Later tests look records up with GetRef and load them from scratch
 * files through BaseRefDataMgr. The caches behind GetRef and the pendings counter are shared
 * state, so the lookup test swaps its own tables in and the loading test checks that the counter
 * returns to zero.
 */
#include "refdata/RefTestSupport.h"

#include "refdata/loader/BaseRefDataMgr.h"
#include "refdata/loader/D2TableMgr.h"
#include "refdata/tables/RefFactory.h"
#include "refdata/tables/RefFloor.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

using namespace Kiln;

namespace {

// A record that exposes every reader, for checking them one by one.
class RefProbe : public RefRecord<RefProbe> {
public:
    static constexpr std::string_view kClassName = "RefProbe";
    static constexpr std::string_view kKeyError = "error RefProbe key:";
    int Id = 0;
    int Count = 0;
    float Rate = 0;
    std::string Label;
    FactoryType Type{};
    int Missing = -1;

    std::string_view GetFirstKeyName() const override { return "Id"; }
    void LoadByLine(const RowMap& row, int lineNo) override {
        // The readers below get only a column name, so the base call has to come first to give
        // them the row and its line number.
        RefBase::LoadByLine(row, lineNo);
        Id = GetInt("Id");
        Count = GetInt("Count");
        Rate = GetFloat("Rate");
        Label = GetString("Label");
        Type = GetEnum<FactoryType>("Type");
    }
};

template <typename V>
std::map<int, std::unique_ptr<V>> LoadText(const std::string& name, const std::string& text) {
    std::map<int, std::unique_ptr<V>> table;
    auto parsed = D2TableMgr::LoadTableByText(name, text, 2, 3);
    EXPECT_TRUE(D2TableMgr::LoadByTable(table, parsed));
    return table;
}

// A std::string, so that tests can append rows with + and cut the last column off by its length.
const std::string kFloorHeader =
    "floors\nFloorID\tFactory\tFloorNum\tUnlockTime\tTemplate\tProductTemplate\tEntrance\tEntranceR\tStairUp\tStairUpR\t"
    "LapTime\tPinNum\n";

} // namespace

TEST(RefRecord, TypedReadersParseCellsAndFallBackToZero) {
    Engine::LogCapture log;
    auto table = LoadText<RefProbe>("probe", "p\nId\tCount\tRate\tLabel\tType\n"
                                             "1\t+42\t1,000.5\tHello world\tb\n"
                                             "2\t1.5\t1e3\t\t2\n"
                                             "3\t12abc\tinf\tx\t\n"
                                             "4\t99999999999\tabc\ty\tZ\n"
                                             "5\t\t.5\t\tc\n");
    ASSERT_EQ(table.size(), 5u);
    struct Expect {
        int id, count;
        float rate;
        const char* label;
        FactoryType type;
    };
    // A cell counts only if the whole of it parses: "1.5" and "12abc" give 0 as integers, not 1 or
    // 12, and 99999999999 does not fit an int, so it gives 0 too. Floats accept a thousands comma
    // and an exponent, but "inf" becomes 0. Enum cells match by name in either case or by number,
    // so "b" and "2" both mean B.
    const Expect rows[] = {
        {1, 42, 1000.5f, "Hello world", FactoryType::B},
        {2, 0, 1000.0f, "", FactoryType::B},
        {3, 0, 0.0f, "x", FactoryType{}},
        {4, 0, 0.0f, "y", FactoryType{}},
        {5, 0, 0.5f, "", FactoryType::C},
    };
    for (const auto& e : rows) {
        const RefProbe* r = table.at(e.id).get();
        EXPECT_EQ(r->Count, e.count) << e.id;
        EXPECT_FLOAT_EQ(r->Rate, e.rate) << e.id;
        EXPECT_EQ(r->Label, e.label) << e.id;
        EXPECT_EQ(r->Type, e.type) << e.id;
        EXPECT_EQ(r->line, e.id + 2);
    }
    // Only the unknown member is reported; empty and unparsable cells are quiet.
    EXPECT_TRUE(log.Contains("字段名Type:填写错误 FactoryType枚举不存在Z这个值, 将返回一个默认值"));
    EXPECT_EQ(log.Lines().size(), 1u);
    // The row being read is shared by all records, so nothing of it may linger once the load is
    // over.
    EXPECT_TRUE(RefBase::lineValue.empty());
}

TEST(RefRecord, MissingColumnIsReportedWithClassLineAndColumn) {
    Engine::LogCapture log;
    // No PinNum column; the second stored row is line 4 of the counter even
    // though a lone cell sits between them.
    std::string header = kFloorHeader.substr(0, kFloorHeader.size() - std::string("\tPinNum\n").size()) + "\n";
    auto table = LoadText<RefFloor>("floor", header + "1\t1\t1\t0\tF\tP\t0.5\t0.5\t0.9\t0.9\t8\n9\n"
                                                      "2\t1\t2\t5\tF\tP\t0.5\t0.5\t0.9\t0.9\t8\n");
    // The lone cell "9" yields no record, which leaves floors 1 and 2.
    ASSERT_EQ(table.size(), 2u);
    // A missing column reads as 0 just like an unparsable cell; the difference is that it is
    // logged, once for each row.
    EXPECT_EQ(table.at(1)->PinNum, 0);
    EXPECT_TRUE(log.Contains("表\"RefFloor\"：第3行第PinNum列数据填写错误: "));
    EXPECT_TRUE(log.Contains("表\"RefFloor\"：第4行第PinNum列数据填写错误: "));
}

TEST(RefRecord, FloorColumnsKeysAndReplacement) {
    Engine::LogCapture log;
    auto table = LoadText<RefFloor>("floor", kFloorHeader +
                                                 "5\t2\t3\t5\tFloor_A\tProduct_2\t0.82\t0.8\t0.93\t0.91\t8\t2\n"
                                                 "6\t2\t4\t\tFloor_B\tProduct_2\t0.78\t0.76\t0.9\t0.88\t10\t3\n"
                                                 "7\t2\t5\t2.5\tFloor_B\tProduct_2\t0.78\t0.76\t0.9\t0.88\t10\t3\n"
                                                 "abc\t2\t6\t1\tFloor_B\tProduct_2\t0.78\t0.76\t0.9\t0.88\t10\t3\n"
                                                 " 5\t2\t9\t1\tFloor_C\tProduct_2\t0.7\t0.7\t0.8\t0.8\t12\t4\n");
    const RefFloor* f5 = table.at(5).get();
    // " 5" is a different first cell but the same FloorID: the later row wins.
    EXPECT_EQ(f5->FloorNum, 9);
    EXPECT_EQ(f5->Template, "Floor_C");
    const RefFloor* f6 = table.at(6).get();
    EXPECT_EQ(f6->Factory, 2);
    EXPECT_EQ(f6->UnlockTime, 0.0f); // empty: unlocks at once
    EXPECT_FLOAT_EQ(f6->Entrance, 0.78f);
    EXPECT_FLOAT_EQ(f6->StairUpR, 0.88f);
    EXPECT_FLOAT_EQ(f6->LapTime, 10.0f);
    EXPECT_EQ(f6->PinNum, 3);
    EXPECT_EQ(f6->ProductTemplate, "Product_2");
    EXPECT_EQ(table.at(7)->UnlockTime, 0.0f); // whole minutes only
    EXPECT_EQ(table.at(0)->FloorNum, 6);      // "abc" keys as 0
    // Neither the replaced floor 5, the fractional time nor the "abc" key leaves a message.
    EXPECT_TRUE(log.Lines().empty());
}

TEST(RefRecord, GetRefReportsUnknownIds) {
    auto& floors = RefFloor::cacheMap();
    auto& factories = RefFactory::cacheMap();
    // The caches are static and may hold tables other tests use, so their contents are set aside
    // here and moved back at the end. A moved-from map has no guaranteed content, which is why
    // both are cleared before use.
    auto savedFloors = std::move(floors);
    auto savedFactories = std::move(factories);
    floors.clear();
    factories.clear();
    floors = LoadText<RefFloor>("floor", kFloorHeader + "1\t1\t1\t5\tF\tP\t0.5\t0.5\t0.9\t0.9\t8\t2\n");
    factories = LoadText<RefFactory>("factory", "f\nIndex\tTemplateName\tFactoryType\tUnlockCost\n1\tFactory_1\tA\t1e13\n");

    Engine::LogCapture log;
    ASSERT_NE(RefFloor::GetRef(1), nullptr);
    // UnlockTime is in minutes: 5 * 60 = 300 seconds.
    EXPECT_EQ(RefFloor::GetRef(1)->UnlockTime * 60, 300.0f);
    // 1e13 is far beyond a 32-bit int, so the cost has to be read as a float; exact equality holds
    // when the cell parses to the same nearest float as the literal.
    EXPECT_EQ(RefFactory::GetRef(1)->UnlockCost, 1e13f);
    EXPECT_EQ(RefFactory::GetRef(1)->FactoryType, FactoryType::A);
    // Has to come before the failing lookups below, which do write to the log.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(RefFloor::GetRef(999), nullptr);
    EXPECT_EQ(RefFactory::GetRef(42), nullptr);
    EXPECT_TRUE(log.Contains("error RefFloor key:999"));
    // A factory miss is logged under "RefMap" rather than the class name, so the expected text
    // cannot be derived from the type.
    EXPECT_TRUE(log.Contains("error RefMap key:42"));

    floors = std::move(savedFloors);
    factories = std::move(savedFactories);
}

TEST(RefDataLoad, DefaultPaths) {
    // The path is the class name without its leading "Ref", in lower case and with no separator
    // between words: RefTipGuide becomes refdata/tipguide.
    EXPECT_EQ(BaseRefDataMgr::DefaultPath<RefFloor>(), "refdata/floor");
    EXPECT_EQ(BaseRefDataMgr::DefaultPath<RefFactory>(), "refdata/factory");
    EXPECT_EQ(BaseRefDataMgr::DefaultPathOf("RefTipGuide"), "refdata/tipguide");
    EXPECT_EQ(BaseRefDataMgr::DefaultPathOf("RefAchievement"), "refdata/achievement");
}

TEST(RefDataLoad, LoadsThroughTheResourceStoreAndSurvivesMissingFiles) {
    ScratchAssets assets;
    // The line ends are \r\n here, as in a file saved on Windows, and the row must still be found
    // under key 3.
    assets.Write("refdata/probe.txt", "p\r\nId\tCount\tRate\tLabel\tType\r\n3\t7\t0.25\tok\tA\r\n");
    assets.Write("Refdata/Floor.txt", kFloorHeader + "1\t1\t1\t0\tF\tP\t0.5\t0.5\t0.9\t0.9\t8\t2\n");

    Engine::LogCapture log;
    std::map<int, std::unique_ptr<RefProbe>> probes;
    BaseRefDataMgr::LoadGeneric(probes); // default path refdata/probe
    ASSERT_EQ(probes.size(), 1u);
    EXPECT_EQ(probes.at(3)->Label, "ok");
    EXPECT_EQ(BaseRefDataMgr::pendings, 0);

    std::map<int, std::unique_ptr<RefFloor>> floors;
    BaseRefDataMgr::LoadGeneric(floors, "Kiln/REFDATA/floor"); // project name and case do not matter
    EXPECT_EQ(floors.size(), 1u);

    std::map<int, std::unique_ptr<RefFloor>> none;
    BaseRefDataMgr::LoadGeneric(none, "Kiln/Refdata/Nothing");
    // A path that climbs out of the assets fails just like an absent file: the map stays empty,
    // the counter returns to zero and the message repeats the path as it was passed.
    BaseRefDataMgr::LoadGeneric(none, "../outside");
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(BaseRefDataMgr::pendings, 0);
    EXPECT_TRUE(log.Contains("Failed Load_RefData from Kiln/Refdata/Nothing"));
    EXPECT_TRUE(log.Contains("Failed Load_RefData from ../outside"));

    // The callback gets the resource name for the table's diagnostics.
    std::string name;
    // The lambda writes to a local by reference and the check follows at once, so the callback has
    // to run before Load_RefData returns. ASSERT_TRUE leaves only the lambda; on failure name
    // stays empty and the check after the call fails as well.
    BaseRefDataMgr::Load_RefData("Kiln/Refdata/Floor", [&name](const std::optional<TextResource>& r) {
        ASSERT_TRUE(r.has_value());
        name = r->name;
    });
    EXPECT_EQ(name, "Floor");
}
