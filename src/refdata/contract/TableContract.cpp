/*
 * Runs the table contract over a folder or over texts in memory and returns the violations as one
 * list. Factories and floors are parsed and checked together, because floors refer to factory ids
 * and template names are compared across both. Their ids then form the world against which the
 * remaining tables are checked one by one. Each table passes CheckShape first, since the later
 * steps fetch cells by column name; those steps skip cells that do not parse, which the table's
 * rule has reported by then.
 */
#include "refdata/contract/TableContract.h"

#include "refdata/contract/RowChecker.h"
#include "refdata/contract/TableRules.h"
#include "refdata/loader/CellText.h"
#include "refdata/tables/RefFactory.h"
#include "refdata/loader/D2TableMgr.h"
#include "refdata/tables/FactoryType.h"

#include "platform/ResourceStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace Kiln {

namespace {

using Violation = TableContract::Violation;

constexpr int kFloorsPerFactory = RefFactory::kFloorsPerFactory;

// What the rules do not cover: the parser's own issues, the key column
// first and at least one row. Column presence and the cells of each row are
// the table's rule (TableRules), shared with the game's loads.
bool CheckShape(RowChecker& c, const ParsedTable& t, std::string_view table, std::vector<Violation>& out) {
    for (const auto& issue : t.issues) c.Add(issue.fileLine, "", issue.message);
    if (t.fieldNames.empty()) {
        c.Add(0, "", "no column names on the second line");
        return false;
    }
    // The pointer is used untested, so callers must pass a table that has a rule with at least one
    // column. Factory and floor are built in; the other names come from TableRules::Tables() or
    // were looked up beforehand.
    const TableRules::Rule* rule = TableRules::Find(table);
    const std::string& key = rule->columns.front();
    // Rows are told apart by their first cell, so the key must lead.
    if (t.fieldNames.front() != key)
        c.Add(t.fieldFileLine, t.fieldNames.front(), fmt::format("the first column must be the key column \"{}\"", key));
    // Check fills a list of its own, so its findings are appended here behind those `c` has
    // already written to the same `out`.
    auto rows = TableRules::Check(t, table, c.Table());
    out.insert(out.end(), rows.begin(), rows.end());
    // Held back until the row count is checked, so a table that lacks a column and has no rows
    // gets both reports. Only a true answer lets callers fetch cells with `at`.
    const bool complete = TableRules::HasEveryColumn(t, table);
    if (t.rows.empty()) {
        c.Add(0, "", "the table has no rows");
        return false;
    }
    return complete;
}

// The line number travels with the floor, so a numbering fault found after sorting by id still
// points at its row.
struct FloorFacts {
    int fileLine = 0;
    int floorID = 0;
    int floorNum = 0;
};

// What a floor template fixes: its path layout, lap and checkpoints.
struct LayoutFacts {
    int fileLine = 0;
    std::map<std::string, std::string> values;
};

// One instance serves both tables of a run, so a factory template name can clash with one used by
// a floor.
struct Names {
    std::map<std::string, std::pair<std::string, int>> folderOf; // name -> (folder, line)
};

void NoteTemplate(RowChecker& c, Names& names, int line, const char* column,
                  const std::string& folder, const std::string& name) {
    // The name rule reports empty names; noting them here would make blanks in two folders look
    // like a clash.
    if (name.empty()) return;
    auto [it, inserted] = names.folderOf.emplace(name, std::make_pair(folder, line));
    // emplace keeps the first use, and later ones are compared with it. A name used twice under
    // "land" is fine, but once under "land" and once under "Product" is reported.
    if (!inserted && it->second.first != folder) {
        // Templates are cached by name alone, so one name in two folders
        // would hand out the first one loaded for both.
        c.Add(line, column,
              fmt::format("template name \"{}\" is also used under \"{}\"; names must differ across folders", name,
                          it->second.first));
    }
}

// Factories go first because floors are checked against their ids. If the factory table fails its
// shape, factoryLine stays empty, which turns off the checks for unknown factories and for
// factories without floors, while the floors are still checked among themselves.
std::vector<Violation> CheckParsed(const ParsedTable& factories, const std::string& factoryName,
                                   const ParsedTable& floors, const std::string& floorName, Names& names) {
    std::vector<Violation> out;
    RowChecker fc(factoryName, out);

    std::map<int, int> factoryLine; // id -> line
    if (CheckShape(fc, factories, "factory", out)) {
        for (const auto& row : factories.rows) {
            auto id = CellText::ToInt(row.fields.at("Index"));
            // On a repeated id emplace leaves the map alone, so the first row's line is kept.
            if (id && !factoryLine.emplace(*id, row.fileLine).second)
                fc.Add(row.fileLine, "Index", fmt::format("factory id {} appears twice", *id));
            NoteTemplate(fc, names, row.fileLine, "TemplateName", "Factory", row.fields.at("TemplateName"));
        }
        if (!factoryLine.empty()) {
            if (factoryLine.begin()->first != 1) fc.Add(0, "Index", "factory 1 is missing");
            // The map walks the ids in ascending order, whatever the row order. With ids 1, 2 and
            // 4, `expected` is 3 when 4 comes up, so "4 follows 2" is reported, and it then moves
            // to 5, so one gap gives one report. Starting at the lowest id keeps a table that
            // begins at 2 from being reported for both the missing factory 1 and a gap.
            int expected = factoryLine.begin()->first;
            for (const auto& [id, line] : factoryLine) {
                if (id != expected)
                    fc.Add(line, "Index", fmt::format("factory ids must be consecutive: {} follows {}", id, expected - 1));
                expected = id + 1;
            }
        }
    }

    RowChecker c(floorName, out);
    if (!CheckShape(c, floors, "floor", out)) return out;

    std::set<int> floorIDs;
    std::map<int, std::vector<FloorFacts>> byFactory;
    std::map<std::string, LayoutFacts> layouts;
    for (const auto& row : floors.rows) {
        auto id = CellText::ToInt(row.fields.at("FloorID"));
        if (id && !floorIDs.insert(*id).second)
            c.Add(row.fileLine, "FloorID", fmt::format("FloorID {} appears twice", *id));
        auto factory = CellText::ToInt(row.fields.at("Factory"));
        // Skipped when no factory id is known, as otherwise each floor would be reported for a
        // fault of the factory table.
        if (factory && !factoryLine.empty() && factoryLine.count(*factory) == 0)
            c.Add(row.fileLine, "Factory", fmt::format("no factory with Index {}", *factory));
        auto num = CellText::ToInt(row.fields.at("FloorNum"));
        NoteTemplate(c, names, row.fileLine, "Template", "land", row.fields.at("Template"));
        NoteTemplate(c, names, row.fileLine, "ProductTemplate", "Product", row.fields.at("ProductTemplate"));
        // A floor enters its factory's list only when all three numbers parse. One bad cell
        // therefore also lowers the floor count checked further down.
        if (id && factory && num) byFactory[*factory].push_back({row.fileLine, *id, *num});

        // One floor template has one path layout: rows sharing it must agree
        // on what the layout fixes.
        const std::string& templ = row.fields.at("Template");
        if (!templ.empty()) {
            // The first row with a template sets the values, and its line is quoted when a later
            // row differs.
            auto [it, inserted] = layouts.emplace(templ, LayoutFacts{row.fileLine, {}});
            for (const char* column : {"Entrance", "EntranceR", "StairUp", "StairUpR", "LapTime", "PinNum"}) {
                // Numbers are compared after parsing and printing again, so "0.50" and "0.5"
                // agree. A cell that is no number is compared as written.
                auto value = CellText::ToFloat(row.fields.at(column));
                std::string text = value ? fmt::format("{}", *value) : row.fields.at(column);
                if (inserted) {
                    it->second.values[column] = text;
                } else if (it->second.values[column] != text) {
                    c.Add(row.fileLine, column,
                          fmt::format("{} differs from {} on line {} for the same floor template \"{}\"",
                                      row.fields.at(column), it->second.values[column], it->second.fileLine, templ));
                }
            }
        }
    }

    // A factory that no floor names has no entry in byFactory, so the loop below would pass over
    // it.
    for (const auto& [factory, line] : factoryLine) {
        if (byFactory.count(factory) == 0)
            c.Add(0, "Factory",
                  fmt::format("factory {} has no floors, needs exactly {}", factory, kFloorsPerFactory));
    }
    for (auto& [factory, list] : byFactory) {
        // Once sorted by FloorID, a floor's place gives the number it must carry. Floors 11, 12
        // and 13 numbered 1, 3, 2 give two reports: 3 where 2 is expected, and 2 where 3 is
        // expected.
        std::sort(list.begin(), list.end(), [](const FloorFacts& a, const FloorFacts& b) { return a.floorID < b.floorID; });
        if (list.size() != kFloorsPerFactory)
            c.Add(0, "Factory",
                  fmt::format("factory {} has {} floors, needs exactly {}", factory, list.size(), kFloorsPerFactory));
        for (size_t k = 0; k < list.size(); ++k) {
            int expected = static_cast<int>(k) + 1;
            if (list[k].floorNum != expected)
                c.Add(list[k].fileLine, "FloorNum",
                      fmt::format("FloorNum {} where {} is expected: floors of factory {} must be numbered 1 to {} in "
                                  "FloorID order",
                                  list[k].floorNum, expected, factory, kFloorsPerFactory));
        }
        // Differs from the test after the loop: FloorID 1 may exist but belong to another factory,
        // and then only this one reports it.
        if (factory == 1 && !list.empty() && list.front().floorID != 1)
            c.Add(list.front().fileLine, "FloorID",
                  fmt::format("the first floor of factory 1 must have FloorID 1, not {}", list.front().floorID));
    }
    if (floorIDs.count(1) == 0)
        c.Add(0, "FloorID", "no floor has FloorID 1");
    return out;
}

// The tables beside the factories and floors: their shape and rule, keys
// that appear once (as numbers where they are numbers: " 7" and "07" are the
// row 7 again) and, for the feature tables, the checks across their rows.
void CheckRuledTable(const ParsedTable& t, std::string_view table, const std::string& fileName,
                     const FeatureTableContract::World& world, std::vector<Violation>& out) {
    RowChecker c(fileName, out);
    // Stops here on a bad shape, because the key lookup and the checks across rows fetch cells
    // with `at`.
    if (!CheckShape(c, t, table, out)) return;
    const std::string& key = TableRules::Find(table)->columns.front();
    std::map<std::string, int> seen;
    for (const auto& row : t.rows) {
        const std::string& cell = row.fields.at(key);
        auto number = CellText::ToInt(cell);
        // A key that is not a whole number is compared exactly as written, so case and spaces tell
        // two keys apart. The map keeps the line of the first row for the message.
        auto [it, inserted] = seen.emplace(number ? std::to_string(*number) : cell, row.fileLine);
        if (!inserted)
            c.Add(row.fileLine, key, fmt::format("{} {} appears twice (first on line {})", key, it->first, it->second));
    }
    FeatureTableContract::CheckAcross(table, t, world, c);
}

void CheckTemplates(const std::filesystem::path& assetRoot, const Names& names, const std::string& factoryName,
                    const std::string& floorName, std::vector<Violation>& out) {
    Engine::ResourceStore assets;
    assets.SetRoots({assetRoot});
    // A name is looked up once, under the folder and line of its first use, however many rows
    // share it.
    for (const auto& [name, where] : names.folderOf) {
        std::string path = where.first + "/" + name;
        if (!assets.Resolve(path, Engine::ResourceKind::Template)) {
            // Only factory rows note the folder "Factory", so the folder tells which table to
            // blame; "land" and "Product" both come from floors.
            const std::string& table = where.first == "Factory" ? factoryName : floorName;
            out.push_back({table, where.second, "", fmt::format("template \"{}\" not found", path)});
        }
    }
}

// The factories and floors as the feature tables may name them; rows that
// do not parse are left out (they are reported already).
FeatureTableContract::World WorldOf(const ParsedTable& factories, const ParsedTable& floors) {
    // Uses find rather than `at`, because the world is also built from tables that failed their
    // shape check and may lack the column.
    auto number = [](const TableRow& row, const char* column) -> std::optional<int> {
        auto it = row.fields.find(column);
        return it == row.fields.end() ? std::nullopt : CellText::ToInt(it->second);
    };
    FeatureTableContract::World world;
    for (const auto& row : factories.rows) {
        if (auto id = number(row, "Index")) world.factories.insert(*id);
    }
    for (const auto& row : floors.rows) {
        auto id = number(row, "FloorID");
        auto factory = number(row, "Factory");
        // For a repeated FloorID the first row's factory stands.
        if (id && factory) world.floorFactory.emplace(*id, *factory);
    }
    return world;
}

} // namespace

std::vector<Violation> TableContract::CheckTexts(const std::string& factoryText, const std::string& floorText) {
    // The collected names are dropped on return: with texts alone there is no asset root in which
    // to look for templates.
    Names names;
    return CheckParsed(D2TableMgr::LoadTableByText("factory", factoryText, 2, 3), "factory",
                       D2TableMgr::LoadTableByText("floor", floorText, 2, 3), "floor", names);
}

std::vector<Violation> TableContract::CheckTable(std::string_view table, const std::string& fileName,
                                                const std::string& text, const FeatureTableContract::World& world) {
    std::vector<Violation> out;
    // Factories and floors are turned away because their checks need both tables at once.
    if (!TableRules::Find(table) || CellText::EqualsNoCase(table, "factory") || CellText::EqualsNoCase(table, "floor")) {
        out.push_back({fileName, 0, "", fmt::format("no contract for a table \"{}\" on its own", table)});
        return out;
    }
    CheckRuledTable(D2TableMgr::LoadTableByText(fileName, text, 2, 3), table, fileName, world, out);
    return out;
}

std::vector<Violation> TableContract::Check(const std::filesystem::path& dir, const Options& options) {
    Engine::ResourceStore store;
    store.SetRoots({dir});
    // The asset root holds "refdata/"; a refdata folder holds the tables.
    std::string prefix = "Refdata/";
    std::filesystem::path assetRoot = dir;
    // One of the two tables under the prefix is enough to treat `dir` as the asset root; the other
    // is then reported as not found. Only when both are absent there are the tables sought in
    // `dir` itself, with templates under its parent.
    if (!store.Resolve("Refdata/Factory", Engine::ResourceKind::Text) &&
        !store.Resolve("Refdata/Floor", Engine::ResourceKind::Text)) {
        prefix.clear();
        assetRoot = dir.parent_path();
    }

    std::vector<Violation> out;
    // A table that cannot be read is a violation in itself, filed under the bare resource name. On
    // success `name` becomes the actual file name, which later violations carry.
    auto read = [&](const char* table, std::string& name) -> std::optional<ParsedTable> {
        auto file = store.Resolve(prefix + table, Engine::ResourceKind::Text);
        auto text = store.ReadText(prefix + table, Engine::ResourceKind::Text);
        if (!file || !text) {
            name = table;
            out.push_back({name, 0, "", fmt::format("table not found in {}", dir.string())});
            return std::nullopt;
        }
        name = file->filename().string();
        return D2TableMgr::LoadTableByText(name, *text, 2, 3);
    };
    std::string factoryName;
    std::string floorName;
    auto factories = read("Factory", factoryName);
    auto floors = read("Floor", floorName);
    FeatureTableContract::World world;
    // Both tables are needed. If either is missing, the one that was read is not checked, and the
    // world stays empty, so the feature checks that depend on it are skipped.
    if (factories && floors) {
        Names names;
        auto crossed = CheckParsed(*factories, factoryName, *floors, floorName, names);
        out.insert(out.end(), crossed.begin(), crossed.end());
        if (options.checkTemplates) CheckTemplates(assetRoot, names, factoryName, floorName, out);
        world = WorldOf(*factories, *floors);
    }

    // The tables the other layers add. Only factories and floors are
    // required: without another table the game goes on with it empty.
    for (const std::string& table : TableRules::Tables()) {
        // Registered names are kept in lower case, so an exact comparison is enough.
        if (table == "factory" || table == "floor") continue;
        std::string name;
        std::string resource = table;
        // Raises the first letter by ASCII arithmetic, "shop" to "Shop", which relies on the name
        // starting with a lower-case letter.
        resource[0] = static_cast<char>(resource[0] - 'a' + 'A');
        // Tested before `read`, which would report an absent table as a violation.
        if (!store.Resolve(prefix + resource, Engine::ResourceKind::Text)) continue;
        auto parsed = read(resource.c_str(), name);
        if (parsed) CheckRuledTable(*parsed, table, name, world, out);
    }
    return out;
}

} // namespace Kiln
