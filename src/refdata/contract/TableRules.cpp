/*
 * Holds one rule per table, its columns and a check for a single row, in a registry that other
 * code extends through Add. Check runs the rule and returns the violations without touching the
 * rows, while Filter runs the same check and removes the offending rows from the parsed table.
 * Names pass through TableKey on the way in and on lookup, so a path, a file name or a bare name
 * reaches the same rule.
 */
#include "refdata/contract/TableRules.h"

#include "refdata/tables/FactoryType.h"

#include "platform/Log.h"

#include <algorithm>
#include <map>
#include <set>

namespace Kiln {

namespace {

// Mutes the log lines of Filter only; rows are dropped either way.
bool sLogging = true;

// Floor rows place the path on the floor template by fractions of its size.
void CheckFloorRow(const TableRow& row, RowChecker& c) {
    // The values are not used: the calls are made for the report on a cell that does not parse.
    // Repeated ids and links between tables need more than one row and are not judged here.
    c.Int(row, "FloorID");
    c.Int(row, "Factory");
    c.Int(row, "FloorNum");
    if (auto minutes = c.Int(row, "UnlockTime"); minutes && *minutes < 0)
        c.Add(row.fileLine, "UnlockTime", "must be 0 or more minutes");
    c.Name(row, "Template");
    c.Name(row, "ProductTemplate");
    for (const char* column : {"Entrance", "EntranceR", "StairUp", "StairUpR"}) {
        // Both ends are allowed. Negating the whole range test also catches NaN.
        if (auto f = c.Float(row, column); f && !(*f >= 0.0f && *f <= 1.0f))
            c.Add(row.fileLine, column, "a path position must lie between 0 and 1");
    }
    if (auto lap = c.Float(row, "LapTime"); lap && !(*lap > 0.0f)) c.Add(row.fileLine, "LapTime", "must be above 0 seconds");
    if (auto pins = c.Int(row, "PinNum"); pins && *pins < 1) c.Add(row.fileLine, "PinNum", "must be at least 1");
}

void CheckFactoryRow(const TableRow& row, RowChecker& c) {
    c.Int(row, "Index");
    c.Name(row, "TemplateName");
    const std::string& type = row.fields.at("FactoryType");
    auto t = RefEnum<FactoryType>::Parse(type);
    // A value can parse and still match no member; its name is then empty, and it is rejected as
    // well.
    if (!t || RefEnum<FactoryType>::Name(*t).empty())
        c.Add(row.fileLine, "FactoryType", fmt::format("\"{}\" is not A, B or C", type));
    if (auto cost = c.Float(row, "UnlockCost"); cost && !(*cost > 0.0f))
        c.Add(row.fileLine, "UnlockCost", "must be above 0 (it is also the base of the factory level-up cost)");
}

std::map<std::string, TableRules::Rule, std::less<>>& Rules() {
    // Being local to the function, the map is built on first use, so Add works even from the
    // static initialisers of other source files. Its ordering makes Tables() alphabetical.
    static std::map<std::string, TableRules::Rule, std::less<>> rules = {
        {"factory", {{"Index", "TemplateName", "FactoryType", "UnlockCost"}, CheckFactoryRow}},
        {"floor",
         {{"FloorID", "Factory", "FloorNum", "UnlockTime", "Template", "ProductTemplate", "Entrance", "EntranceR",
           "StairUp", "StairUpR", "LapTime", "PinNum"},
          CheckFloorRow}},
    };
    return rules;
}

std::string FileNameOf(std::string_view table) {
    std::string name(table);
    // Gives log messages a file name: "floor" becomes "floor.txt", while a name with a dot stays
    // as it is.
    if (name.find('.') == std::string::npos) name += ".txt";
    return name;
}

// "refdata/Floor.txt", "floor" or "Floor" all name the floor table.
std::string TableKey(std::string_view name) {
    // The folder must go before the extension: in "../Floor.txt" the first dot belongs to the
    // path, and cutting there would leave nothing. For "refdata/Floor.txt" the slash is at 7, so 8
    // characters go, and the dot at 5 of "Floor.txt" ends the name.
    if (auto slash = name.find_last_of('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    if (auto dot = name.find('.'); dot != std::string_view::npos) name = name.substr(0, dot);
    std::string key(name);
    for (char& ch : key) ch = (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
    return key;
}

bool AllColumns(const ParsedTable& parsed, const TableRules::Rule& rule) {
    for (const std::string& column : rule.columns) {
        if (std::find(parsed.fieldNames.begin(), parsed.fieldNames.end(), column) == parsed.fieldNames.end()) return false;
    }
    return true;
}

} // namespace

// Adding a table again replaces its rule, the built-in ones included.
void TableRules::Add(const std::string& table, Rule rule) { Rules()[TableKey(table)] = std::move(rule); }

const TableRules::Rule* TableRules::Find(std::string_view table) {
    auto it = Rules().find(TableKey(table));
    return it == Rules().end() ? nullptr : &it->second;
}

std::vector<std::string> TableRules::Tables() {
    std::vector<std::string> out;
    for (const auto& [name, rule] : Rules()) out.push_back(name);
    return out;
}

std::vector<TableViolation> TableRules::Check(const ParsedTable& parsed, std::string_view table,
                                              const std::string& fileName) {
    std::vector<TableViolation> out;
    const Rule* rule = Find(table);
    // An empty result can thus also mean that nothing was checked, for want of a rule or of column
    // names.
    if (rule == nullptr || parsed.fieldNames.empty()) return out;
    RowChecker c(fileName, out);
    // With a column missing no row is checked, because the row checks fetch cells with `at` and
    // would throw.
    if (!AllColumns(parsed, *rule)) {
        for (const std::string& column : rule->columns) {
            if (std::find(parsed.fieldNames.begin(), parsed.fieldNames.end(), column) == parsed.fieldNames.end())
                c.Add(parsed.fieldFileLine, column, "column is missing");
        }
        return out;
    }
    for (const TableRow& row : parsed.rows) rule->check(row, c);
    return out;
}

size_t TableRules::Filter(ParsedTable& parsed, std::string_view table) {
    const Rule* rule = Find(table);
    if (rule == nullptr || parsed.rows.empty()) return 0;
    auto violations = Check(parsed, table, FileNameOf(TableKey(table)));
    if (violations.empty()) return 0;
    // Missing columns are reported on the header line, which matches no row, so removal by line
    // would keep them all. The whole table is emptied instead.
    const bool all = parsed.fieldNames.empty() || !AllColumns(parsed, *rule);
    std::set<int> badLines;
    for (const auto& v : violations) {
        if (sLogging) Engine::Log::Error("{}", v.Text());
        // A set, so a row with several violations counts as one bad line.
        badLines.insert(v.line);
    }
    const size_t before = parsed.rows.size();
    if (all) {
        parsed.rows.clear();
    } else {
        std::erase_if(parsed.rows, [&](const TableRow& row) { return badLines.count(row.fileLine) > 0; });
    }
    const size_t dropped = before - parsed.rows.size();
    if (sLogging)
        Engine::Log::Error("{}: skipped {} row{} that break the table's contract", FileNameOf(TableKey(table)), dropped,
                           dropped == 1 ? "" : "s");
    return dropped;
}

bool TableRules::HasEveryColumn(const ParsedTable& parsed, std::string_view table) {
    const Rule* rule = Find(table);
    // A table without a rule has no columns to lack, so the answer is true.
    return rule == nullptr || AllColumns(parsed, *rule);
}

void TableRules::SetLogging(bool on) { sLogging = on; }

} // namespace Kiln
