/*
 * Checks feature tables for faults that no single row shows: ids that the factory and floor tables
 * lack, kinds of row that must occur, and too many rows. One list of table names and check
 * functions drives both Tables() and CheckAcross, which finds the entry by name and hands it the
 * rows, the world and the RowChecker that collects the violations. An empty world switches off the
 * comparisons that need it.
 */
#include "refdata/contract/FeatureTableContract.h"

#include "framework/core/RewardType.h"
#include "refdata/loader/CellText.h"
#include "refdata/loader/RefEnum.h"
#include "refdata/tables/missions/MissionType.h"
#include "refdata/tables/shop/RefSpin.h"
#include "refdata/tables/tips/TipGiftType.h"

#include <fmt/format.h>

#include <optional>

namespace Kiln {

namespace {

using World = FeatureTableContract::World;

// Stays silent on a bad cell, unlike RowChecker::Int, so the cell is not reported a second time
// after the table's rule.
std::optional<int> Number(const TableRow& row, const char* column) { return CellText::ToInt(row.fields.at(column)); }

// Reaching a factory or floor the game does not have never ends.
void CheckMissions(const ParsedTable& t, const World& world, RowChecker& c) {
    // Without factories the floor targets go unchecked too. The guard also keeps the rbegin()
    // below off an empty set.
    if (world.factories.empty()) return;
    for (const auto& row : t.rows) {
        auto type = RefEnum<MissionType>::Parse(row.fields.at("MissionType"));
        auto condition = Number(row, "Condition");
        if (!type || !condition) continue;
        // Only the highest id counts: with factories 1 to 5 a condition of 6 is reported, while 3
        // passes.
        if (*type == MissionType::T_ReachFactory && *condition > *world.factories.rbegin())
            c.Add(row.fileLine, "Condition", fmt::format("there is no factory {}", *condition));
        if (*type == MissionType::T_ReachFloor && !world.floorFactory.empty() &&
            *condition > world.floorFactory.rbegin()->first)
            c.Add(row.fileLine, "Condition", fmt::format("there is no floor {}", *condition));
    }
}

// Activity is counted per factory: a row of another factory's floor, or of
// no factory, would never count anything.
void CheckAchievements(const ParsedTable& t, const World& world, RowChecker& c) {
    for (const auto& row : t.rows) {
        auto factory = Number(row, "FactoryID");
        auto floor = Number(row, "FloorID");
        if (factory && !world.factories.empty() && world.factories.count(*factory) == 0)
            c.Add(row.fileLine, "FactoryID", fmt::format("there is no factory {}", *factory));
        // A FloorID of 0 or less skips the floor lookup. Otherwise the owner must match: if floor
        // 12 maps to factory 2, a row with FactoryID 1 and FloorID 12 is reported.
        if (factory && floor && *floor > 0 && !world.floorFactory.empty()) {
            auto it = world.floorFactory.find(*floor);
            if (it == world.floorFactory.end())
                c.Add(row.fileLine, "FloorID", fmt::format("there is no floor {}", *floor));
            else if (it->second != *factory)
                c.Add(row.fileLine, "FloorID",
                      fmt::format("floor {} belongs to factory {}, not {}", *floor, it->second, *factory));
        }
    }
}

void CheckTipGifts(const ParsedTable& t, const World&, RowChecker& c) {
    bool cash = false;
    bool gold = false;
    for (const auto& row : t.rows) {
        auto type = RefEnum<TipGiftType>::Parse(row.fields.at("TipGiftType"));
        // An empty optional equals no member, so a cell that does not parse never counts as an
        // offered gift.
        cash = cash || type == TipGiftType::Cash;
        gold = gold || type == TipGiftType::GoldProduct;
    }
    if (!cash) c.Add(0, "TipGiftType", "no Cash row: the cash gift would never be offered");
    if (!gold) c.Add(0, "TipGiftType", "no GoldProduct row: the gold product would never be offered");
}

void CheckSpins(const ParsedTable& t, const World&, RowChecker& c) {
    if (t.rows.size() > static_cast<size_t>(RefSpin::kWheelSegments))
        c.Add(0, "",
              fmt::format("{} rows but the wheel has {} segments: a drawn row would have no segment to show it",
                          t.rows.size(), RefSpin::kWheelSegments));
}

struct TableCheck {
    std::string_view table;
    void (*check)(const ParsedTable&, const World&, RowChecker&); // none: the rule and unique keys say all
};

// A table without a check across rows still needs its entry, because Tables() is built from this
// list.
const TableCheck kChecks[] = {
    {"Mission", CheckMissions}, {"Achievement", CheckAchievements}, {"TipGift", CheckTipGifts},
    {"TipGuide", nullptr},      {"TipNew", nullptr},                {"Shop", nullptr},
    {"Spin", CheckSpins},
};

} // namespace

const std::vector<std::string_view>& FeatureTableContract::Tables() {
    // Built once on the first call. The views point at string literals, so they stay valid as long
    // as the program runs.
    static const std::vector<std::string_view> tables = [] {
        std::vector<std::string_view> names;
        for (const TableCheck& check : kChecks) names.push_back(check.table);
        return names;
    }();
    return tables;
}

void FeatureTableContract::CheckAcross(std::string_view table, const ParsedTable& parsed, const World& world,
                                       RowChecker& c) {
    for (const TableCheck& check : kChecks) {
        if (CellText::EqualsNoCase(check.table, table)) {
            if (check.check) check.check(parsed, world, c);
            return;
        }
    }
}

} // namespace Kiln
