#include "refdata/contract/TableContract.h"

#include "refdata/contract/ContractChecker.h"
#include "refdata/contract/FeatureTableContract.h"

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
using Checker = ContractChecker;

constexpr int kFloorsPerFactory = RefFactory::kFloorsPerFactory;

const char* const kFactoryColumns[] = {"Index", "TemplateName", "FactoryType", "UnlockCost"};
const char* const kFloorColumns[] = {"FloorID",   "Factory",   "FloorNum", "UnlockTime", "Template", "ProductTemplate",
                                     "Entrance",  "EntranceR", "StairUp",  "StairUpR",   "LapTime",  "PinNum"};
const char* const kFractionColumns[] = {"Entrance", "EntranceR", "StairUp", "StairUpR"};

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

void NoteTemplate(Checker& c, Names& names, const std::string& table, int line, const char* column,
                  const std::string& folder, const std::string& name) {
    if (name.empty()) return;
    auto [it, inserted] = names.folderOf.emplace(name, std::make_pair(folder, line));
    if (!inserted && it->second.first != folder) {
        // Templates are cached by name alone, so one name in two folders
        // would hand out the first one loaded for both.
        c.Add(table, line, column,
              fmt::format("template name \"{}\" is also used under \"{}\"; names must differ across folders", name,
                          it->second.first));
    }
}

std::vector<Violation> CheckParsed(const ParsedTable& factories, const std::string& factoryName,
                                   const ParsedTable& floors, const std::string& floorName, Names& names) {
    std::vector<Violation> out;
    Checker c(out);

    std::map<int, int> factoryLine; // id -> line
    if (c.CheckShape(factories, factoryName, kFactoryColumns, std::size(kFactoryColumns))) {
        for (const auto& row : factories.rows) {
            auto id = c.Int(factoryName, row, "Index");
            if (id) {
                if (!factoryLine.emplace(*id, row.fileLine).second)
                    c.Add(factoryName, row.fileLine, "Index", fmt::format("factory id {} appears twice", *id));
            }
            c.Name(factoryName, row, "TemplateName");
            NoteTemplate(c, names, factoryName, row.fileLine, "TemplateName", "Factory", row.fields.at("TemplateName"));
            const std::string& type = row.fields.at("FactoryType");
            auto t = RefEnum<FactoryType>::Parse(type);
            if (!t || RefEnum<FactoryType>::Name(*t).empty())
                c.Add(factoryName, row.fileLine, "FactoryType", fmt::format("\"{}\" is not A, B or C", type));
            if (auto cost = c.Float(factoryName, row, "UnlockCost"); cost && !(*cost > 0.0f))
                c.Add(factoryName, row.fileLine, "UnlockCost",
                      "must be above 0 (it is also the base of the factory level-up cost)");
        }
        if (!factoryLine.empty()) {
            if (factoryLine.begin()->first != 1) c.Add(factoryName, 0, "Index", "factory 1 is missing");
            int expected = factoryLine.begin()->first;
            for (const auto& [id, line] : factoryLine) {
                if (id != expected)
                    c.Add(factoryName, line, "Index",
                          fmt::format("factory ids must be consecutive: {} follows {}", id, expected - 1));
                expected = id + 1;
            }
        }
    }

    if (!c.CheckShape(floors, floorName, kFloorColumns, std::size(kFloorColumns))) return out;

    std::set<int> floorIDs;
    std::map<int, std::vector<FloorFacts>> byFactory;
    std::map<std::string, LayoutFacts> layouts;
    for (const auto& row : floors.rows) {
        auto id = c.Int(floorName, row, "FloorID");
        if (id && !floorIDs.insert(*id).second)
            c.Add(floorName, row.fileLine, "FloorID", fmt::format("FloorID {} appears twice", *id));
        auto factory = c.Int(floorName, row, "Factory");
        if (factory && !factoryLine.empty() && factoryLine.count(*factory) == 0)
            c.Add(floorName, row.fileLine, "Factory", fmt::format("no factory with Index {}", *factory));
        auto num = c.Int(floorName, row, "FloorNum");
        if (auto minutes = c.Int(floorName, row, "UnlockTime"); minutes && *minutes < 0)
            c.Add(floorName, row.fileLine, "UnlockTime", "must be 0 or more minutes");
        c.Name(floorName, row, "Template");
        c.Name(floorName, row, "ProductTemplate");
        NoteTemplate(c, names, floorName, row.fileLine, "Template", "land", row.fields.at("Template"));
        NoteTemplate(c, names, floorName, row.fileLine, "ProductTemplate", "Product", row.fields.at("ProductTemplate"));
        for (const char* column : kFractionColumns) {
            if (auto f = c.Float(floorName, row, column); f && !(*f >= 0.0f && *f <= 1.0f))
                c.Add(floorName, row.fileLine, column, "a path position must lie between 0 and 1");
        }
        if (auto lap = c.Float(floorName, row, "LapTime"); lap && !(*lap > 0.0f))
            c.Add(floorName, row.fileLine, "LapTime", "must be above 0 seconds");
        if (auto pins = c.Int(floorName, row, "PinNum"); pins && *pins < 1)
            c.Add(floorName, row.fileLine, "PinNum", "must be at least 1");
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
                    c.Add(floorName, row.fileLine, column,
                          fmt::format("{} differs from {} on line {} for the same floor template \"{}\"",
                                      row.fields.at(column), it->second.values[column], it->second.fileLine, templ));
                }
            }
        }
    }

    for (const auto& [factory, line] : factoryLine) {
        if (byFactory.count(factory) == 0)
            c.Add(floorName, 0, "Factory",
                  fmt::format("factory {} has no floors, needs exactly {}", factory, kFloorsPerFactory));
    }
    for (auto& [factory, list] : byFactory) {
        std::sort(list.begin(), list.end(), [](const FloorFacts& a, const FloorFacts& b) { return a.floorID < b.floorID; });
        if (list.size() != kFloorsPerFactory)
            c.Add(floorName, 0, "Factory",
                  fmt::format("factory {} has {} floors, needs exactly {}", factory, list.size(), kFloorsPerFactory));
        for (size_t k = 0; k < list.size(); ++k) {
            int expected = static_cast<int>(k) + 1;
            if (list[k].floorNum != expected)
                c.Add(floorName, list[k].fileLine, "FloorNum",
                      fmt::format("FloorNum {} where {} is expected: floors of factory {} must be numbered 1 to {} in "
                                  "FloorID order",
                                  list[k].floorNum, expected, factory, kFloorsPerFactory));
        }
        if (factory == 1 && !list.empty() && list.front().floorID != 1)
            c.Add(floorName, list.front().fileLine, "FloorID",
                  fmt::format("the first floor of factory 1 must have FloorID 1, not {}", list.front().floorID));
    }
    if (floorIDs.count(1) == 0)
        c.Add(floorName, 0, "FloorID", "no floor has FloorID 1");
    return out;
}

void CheckTemplates(const std::filesystem::path& assetRoot, const Names& names, const std::string& factoryName,
                    const std::string& floorName, std::vector<Violation>& out) {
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

// The factories and floors as the feature tables may name them; rows that
// do not parse are left out (they are reported already).
FeatureTableContract::World WorldOf(const ParsedTable& factories, const ParsedTable& floors) {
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
        if (id && factory) world.floorFactory.emplace(*id, *factory);
    }
    return world;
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
    FeatureTableContract::World world;
    if (factories && floors) {
        Names names;
        out = CheckParsed(*factories, factoryName, *floors, floorName, names);
        if (options.checkTemplates) CheckTemplates(assetRoot, names, factoryName, floorName, out);
        world = WorldOf(*factories, *floors);
    }

    // The feature tables are optional: without one its feature runs empty.
    for (std::string_view table : FeatureTableContract::Tables()) {
        std::string path = prefix + std::string(table);
        auto file = store.Resolve(path, Engine::ResourceKind::Text);
        auto text = store.ReadText(path, Engine::ResourceKind::Text);
        if (!file || !text) continue;
        auto found = FeatureTableContract::CheckText(table, file->filename().string(), *text, world);
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

} // namespace Kiln
