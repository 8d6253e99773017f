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
    const TableRules::Rule* rule = TableRules::Find(table);
    const std::string& key = rule->columns.front();
    // Rows are told apart by their first cell, so the key must lead.
    if (t.fieldNames.front() != key)
        c.Add(t.fieldFileLine, t.fieldNames.front(), fmt::format("the first column must be the key column \"{}\"", key));
    auto rows = TableRules::Check(t, table, c.Table());
    out.insert(out.end(), rows.begin(), rows.end());
    const bool complete = TableRules::HasEveryColumn(t, table);
    if (t.rows.empty()) {
        c.Add(0, "", "the table has no rows");
        return false;
    }
    return complete;
}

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

struct Names {
    std::map<std::string, std::pair<std::string, int>> folderOf; // name -> (folder, line)
};

void NoteTemplate(RowChecker& c, Names& names, int line, const char* column,
                  const std::string& folder, const std::string& name) {
    if (name.empty()) return;
    auto [it, inserted] = names.folderOf.emplace(name, std::make_pair(folder, line));
    if (!inserted && it->second.first != folder) {
        // Templates are cached by name alone, so one name in two folders
        // would hand out the first one loaded for both.
        c.Add(line, column,
              fmt::format("template name \"{}\" is also used under \"{}\"; names must differ across folders", name,
                          it->second.first));
    }
}

std::vector<Violation> CheckParsed(const ParsedTable& factories, const std::string& factoryName,
                                   const ParsedTable& floors, const std::string& floorName, Names& names) {
    std::vector<Violation> out;
    RowChecker fc(factoryName, out);

    std::map<int, int> factoryLine; // id -> line
    if (CheckShape(fc, factories, "factory", out)) {
        for (const auto& row : factories.rows) {
            auto id = CellText::ToInt(row.fields.at("Index"));
            if (id && !factoryLine.emplace(*id, row.fileLine).second)
                fc.Add(row.fileLine, "Index", fmt::format("factory id {} appears twice", *id));
            NoteTemplate(fc, names, row.fileLine, "TemplateName", "Factory", row.fields.at("TemplateName"));
        }
        if (!factoryLine.empty()) {
            if (factoryLine.begin()->first != 1) fc.Add(0, "Index", "factory 1 is missing");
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
        if (factory && !factoryLine.empty() && factoryLine.count(*factory) == 0)
            c.Add(row.fileLine, "Factory", fmt::format("no factory with Index {}", *factory));
        auto num = CellText::ToInt(row.fields.at("FloorNum"));
        NoteTemplate(c, names, row.fileLine, "Template", "land", row.fields.at("Template"));
        NoteTemplate(c, names, row.fileLine, "ProductTemplate", "Product", row.fields.at("ProductTemplate"));
        if (id && factory && num) byFactory[*factory].push_back({row.fileLine, *id, *num});

        // One floor template has one path layout: rows sharing it must agree
        // on what the layout fixes.
        const std::string& templ = row.fields.at("Template");
        if (!templ.empty()) {
            auto [it, inserted] = layouts.emplace(templ, LayoutFacts{row.fileLine, {}});
            for (const char* column : {"Entrance", "EntranceR", "StairUp", "StairUpR", "LapTime", "PinNum"}) {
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

    for (const auto& [factory, line] : factoryLine) {
        if (byFactory.count(factory) == 0)
            c.Add(0, "Factory",
                  fmt::format("factory {} has no floors, needs exactly {}", factory, kFloorsPerFactory));
    }
    for (auto& [factory, list] : byFactory) {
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
        if (factory == 1 && !list.empty() && list.front().floorID != 1)
            c.Add(list.front().fileLine, "FloorID",
                  fmt::format("the first floor of factory 1 must have FloorID 1, not {}", list.front().floorID));
    }
    if (floorIDs.count(1) == 0)
        c.Add(0, "FloorID", "no floor has FloorID 1");
    return out;
}

} // namespace

std::vector<Violation> TableContract::CheckTexts(const std::string& factoryText, const std::string& floorText) {
    Names names;
    return CheckParsed(D2TableMgr::LoadTableByText("factory", factoryText, 2, 3), "factory",
                       D2TableMgr::LoadTableByText("floor", floorText, 2, 3), "floor", names);
}

std::vector<Violation> TableContract::Check(const std::filesystem::path& dir, const Options& options) {
    Engine::ResourceStore store;
    store.SetRoots({dir});
    // The asset root holds "refdata/"; a refdata folder holds the tables.
    std::string prefix = "Refdata/";
    std::filesystem::path assetRoot = dir;
    if (!store.Resolve("Refdata/Factory", Engine::ResourceKind::Text) &&
        !store.Resolve("Refdata/Floor", Engine::ResourceKind::Text)) {
        prefix.clear();
        assetRoot = dir.parent_path();
    }

    std::vector<Violation> out;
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
    if (!factories || !floors) return out;

    Names names;
    auto crossed = CheckParsed(*factories, factoryName, *floors, floorName, names);
    out.insert(out.end(), crossed.begin(), crossed.end());
    // The tables the other layers add: their rules and unique keys.
    for (const std::string& table : TableRules::Tables()) {
        if (table == "factory" || table == "floor") continue;
        std::string name;
        std::string resource = table;
        resource[0] = static_cast<char>(resource[0] - 'a' + 'A');
        // Only factories and floors are required: without another table
        // the game goes on with that table empty.
        if (!store.Resolve(prefix + resource, Engine::ResourceKind::Text)) continue;
        auto parsed = read(resource.c_str(), name);
        if (!parsed) continue;
        RowChecker c(name, out);
        if (!CheckShape(c, *parsed, table, out)) continue;
        const std::string& key = TableRules::Find(table)->columns.front();
        std::map<std::string, int> seen;
        for (const auto& row : parsed->rows) {
            auto [it, inserted] = seen.emplace(row.fields.at(key), row.fileLine);
            if (!inserted)
                c.Add(row.fileLine, key, fmt::format("{} {} appears twice (first on line {})", key, it->first, it->second));
        }
    }

    if (options.checkTemplates) {
        Engine::ResourceStore assets;
        assets.SetRoots({assetRoot});
        for (const auto& [name, where] : names.folderOf) {
            std::string path = where.first + "/" + name;
            if (!assets.Resolve(path, Engine::ResourceKind::Template)) {
                const std::string& table = where.first == "Factory" ? factoryName : floorName;
                out.push_back({table, where.second, "", fmt::format("template \"{}\" not found", path)});
            }
        }
    }
    return out;
}

} // namespace Kiln
