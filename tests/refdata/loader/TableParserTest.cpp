#include "refdata/loader/D2TableMgr.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

using Kiln::D2TableMgr;
using Kiln::ParsedTable;

namespace {

const char* kBase = "free text\nId\tName\tCost\n1\tA\t10\n2\tB\t20\n";

std::vector<std::string> Dump(const ParsedTable& t) {
    std::vector<std::string> out;
    for (const auto& name : t.fieldNames) out.push_back("field " + name);
    for (const auto& row : t.rows) {
        std::string line = "[" + row.key + "]";
        for (const auto& [k, v] : row.fields) line += " " + k + "=" + v;
        out.push_back(line);
    }
    return out;
}

} // namespace

TEST(TableParser, LineEndingsAndBlankLinesReadTheSameRows) {
    auto base = Dump(D2TableMgr::LoadTableByText("T", kBase, 2, 3));
    ASSERT_EQ(base.size(), 5u);
    EXPECT_EQ(base[3], "[1] Cost=10 Id=1 Name=A");
    const char* variants[] = {
        "free text\nId\tName\tCost\n1\tA\t10\n2\tB\t20",               // no final line feed
        "free text\nId\tName\tCost\n1\tA\t10\n\n\n2\tB\t20\n\n",       // blank lines vanish before numbering
        "free text\r\nId\tName\tCost\r\n1\tA\t10\r\n2\tB\t20\r\n",     // carriage returns trimmed away
        "free text\nId \t Name\tCost \n1\t A \t10\n   \n2\tB\t20\t\n", // padding, a white-space line, a trailing tab
    };
    for (const char* text : variants) EXPECT_EQ(Dump(D2TableMgr::LoadTableByText("T", text, 2, 3)), base) << text;
}

TEST(TableParser, ShortRowsSingleCellsAndExtraCells) {
    Engine::LogCapture log;
    // Line 4 is white space only (skipped but counted); line 5 a lone cell.
    auto t = D2TableMgr::LoadTableByText("Tbl", "x\nId\tName\tCost\n1\tA\n \n9\r\n2\tB\t20\textra\n", 2, 3);
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[0].fields.at("Cost"), "");
    EXPECT_EQ(t.rows[1].fields.count("extra"), 0u);
    EXPECT_EQ(t.rows[1].fields.size(), 3u);
    EXPECT_TRUE(log.Contains("这是一个空行,表:Tbl , 行:5"));
    EXPECT_EQ(t.issues.size(), 1u);
    EXPECT_EQ(t.issues[0].fileLine, 5);

    // With a single field a single cell is a whole row.
    auto one = D2TableMgr::LoadTableByText("One", "x\nId\n7\n", 2, 3);
    ASSERT_EQ(one.rows.size(), 1u);
    EXPECT_EQ(one.rows[0].fields.at("Id"), "7");
}

TEST(TableParser, FirstCellIsTheUntrimmedKeyAndRepeatsAreRefused) {
    Engine::LogCapture log;
    auto t = D2TableMgr::LoadTableByText("Dup", "x\nId\tV\tV\n 7\ta\tb\n7\tc\td\n7\te\tf\n", 2, 3);
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[0].key, " 7");
    EXPECT_EQ(t.rows[0].fields.at("Id"), "7");
    EXPECT_EQ(t.rows[0].fields.at("V"), "b"); // the later of two equal column names wins
    EXPECT_EQ(t.rows[1].key, "7");
    EXPECT_EQ(t.rows[1].fields.at("V"), "d"); // the repeated "7" on line 5 did not replace it
    EXPECT_TRUE(log.Contains("ParseTable duplicate first cell \"7\", name: Dup, line: 5"));
    ASSERT_EQ(t.issues.size(), 1u);
    EXPECT_EQ(t.issues[0].fileLine, 5);
}

TEST(TableParser, BlankFieldLineStopsParsing) {
    Engine::LogCapture log;
    auto t = D2TableMgr::LoadTableByText("NoFields", "x\n \t \n1\tA\n", 2, 3);
    EXPECT_TRUE(t.rows.empty());
    EXPECT_TRUE(log.Contains("ParseTable fieldCnt null(fieldLine: 2), name: NoFields"));
    // No resource at all is simply an empty table.
    EXPECT_TRUE(D2TableMgr::LoadTable(std::nullopt, 2, 3).empty());
}

TEST(TableParser, NumbersLinesOverNonEmptyLinesButKeepsFileLines) {
    Engine::LogCapture log;
    auto t = D2TableMgr::LoadTableByText("N", "x\n\n\nId\tV\n\n1\ta\n\n2\n", 2, 3);
    ASSERT_EQ(t.rows.size(), 1u);
    EXPECT_EQ(t.rows[0].lineNumber, 3);
    EXPECT_EQ(t.rows[0].fileLine, 6);
    EXPECT_TRUE(log.Contains("这是一个空行,表:N , 行:4"));
    EXPECT_EQ(t.issues.at(0).fileLine, 8);
}

// Random bytes rich in separators must never crash the parser, and what it
// returns must keep its own invariants.
TEST(TableParser, SurvivesRandomBytes) {
    Engine::LogCapture log;
    std::mt19937 gen(12345);
    const char alphabet[] = {'\t', '\n', '\r', ' ', 'a', '1', '-', '.', ',', 'e', '\0', '\xff', '\xe8', '"'};
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        size_t length = gen() % 200;
        for (size_t i = 0; i < length; ++i) {
            text.push_back(gen() % 4 == 0 ? static_cast<char>(gen() & 0xff) : alphabet[gen() % sizeof alphabet]);
        }
        auto t = D2TableMgr::LoadTableByText("Fuzz", text, 2, 3);
        std::set<std::string> keys;
        std::set<std::string> fields(t.fieldNames.begin(), t.fieldNames.end());
        for (const auto& row : t.rows) {
            ASSERT_TRUE(keys.insert(row.key).second);
            ASSERT_EQ(row.fields.size(), fields.size());
            ASSERT_GE(row.lineNumber, 3);
            ASSERT_GE(row.fileLine, row.lineNumber);
        }
        log.Clear();
    }
}
