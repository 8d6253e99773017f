#include "refdata/contract/FeatureTableContract.h"

#include "refdata/contract/ContractChecker.h"
#include "refdata/loader/CellText.h"
#include "refdata/loader/D2TableMgr.h"
#include "refdata/loader/RefEnum.h"
#include "refdata/tables/missions/MissionType.h"
#include "refdata/tables/shop/ItemType.h"
#include "refdata/tables/shop/RefSpin.h"
#include "refdata/tables/tips/TipGiftType.h"
#include "refdata/tables/tips/TipGuideType.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <set>

namespace Kiln {

namespace {

using Violation = FeatureTableContract::Violation;

// Shared by every table: shape, then the key of each row.
class RowChecks {
public:
    RowChecks(std::vector<Violation>& out, const std::string& name, const FeatureTableContract::World& world)
        : c(out), mName(name), mWorld(world) {}

    bool Shape(const ParsedTable& t, std::initializer_list<const char*> columns) {
        std::vector<const char*> list(columns);
        return c.CheckShape(t, mName, list.data(), list.size());
    }

    // A key of at least `min` that no earlier row has.
    void Key(const TableRow& row, const char* column, int min) {
        auto id = c.Int(mName, row, column);
        if (!id) return;
        if (*id < min) c.Add(mName, row.fileLine, column, fmt::format("must be at least {}", min));
        if (!mKeys.insert(*id).second) c.Add(mName, row.fileLine, column, fmt::format("{} appears twice", *id));
    }

    void AtLeast(const TableRow& row, const char* column, int min) {
        if (auto v = c.Int(mName, row, column); v && *v < min)
            c.Add(mName, row.fileLine, column, fmt::format("must be at least {}", min));
    }

    void NotNegative(const TableRow& row, const char* column) {
        if (auto v = c.Float(mName, row, column); v && !(*v >= 0.0f))
            c.Add(mName, row.fileLine, column, "must not be negative");
    }

    void NotEmpty(const TableRow& row, const char* column) {
        if (row.fields.at(column).empty()) c.Add(mName, row.fileLine, column, "must not be empty");
    }

    // A member name of E; `allowed` narrows the members the game can use.
    template <typename E>
    std::optional<E> Enum(const TableRow& row, const char* column, std::function<bool(E)> allowed = {}) {
        const std::string& cell = row.fields.at(column);
        auto v = RefEnum<E>::Parse(cell);
        if (!v || RefEnum<E>::Name(*v).empty()) {
            c.Add(mName, row.fileLine, column, fmt::format("\"{}\" is not a {}", cell, RefEnum<E>::kTypeName));
            return std::nullopt;
        }
        if (allowed && !allowed(*v)) {
            c.Add(mName, row.fileLine, column, fmt::format("{} cannot be used here", RefEnum<E>::Name(*v)));
            return std::nullopt;
        }
        return v;
    }

    ContractChecker c;
    const std::string& mName;
    const FeatureTableContract::World& mWorld;

private:
    std::set<int> mKeys;
};

void CheckMission(RowChecks& k, const ParsedTable& t) {
    if (!k.Shape(t, {"MissionId", "IsActive", "MissionType", "Condition", "Desc", "RewardType", "RewardValue"}))
        return;
    for (const auto& row : t.rows) {
        // Id 0 is how a slot tells a made-up mission.
        k.Key(row, "MissionId", 1);
        k.c.Int(k.mName, row, "IsActive");
        auto type = k.Enum<MissionType>(row, "MissionType", [](MissionType m) {
            return m != MissionType::Null && m != MissionType::DynamicMission;
        });
        // A target of 0 could be claimed before anything happened.
        k.AtLeast(row, "Condition", 1);
        // Reaching a factory or floor the game does not have never ends.
        auto condition = CellText::ToInt(row.fields.at("Condition"));
        if (type && condition && !k.mWorld.factories.empty()) {
            if (*type == MissionType::T_ReachFactory && *condition > *k.mWorld.factories.rbegin())
                k.c.Add(k.mName, row.fileLine, "Condition", fmt::format("there is no factory {}", *condition));
            if (*type == MissionType::T_ReachFloor && !k.mWorld.floorFactory.empty() &&
                *condition > k.mWorld.floorFactory.rbegin()->first)
                k.c.Add(k.mName, row.fileLine, "Condition", fmt::format("there is no floor {}", *condition));
        }
        k.Enum<Tallow::RewardType>(row, "RewardType");
        k.AtLeast(row, "RewardValue", 0);
    }
}

void CheckAchievement(RowChecks& k, const ParsedTable& t) {
    if (!k.Shape(t, {"Index", "FactoryID", "Desc", "FloorID", "Condition", "Difficulty", "Profit"})) return;
    for (const auto& row : t.rows) {
        k.Key(row, "Index", 1);
        auto factory = k.c.Int(k.mName, row, "FactoryID");
        auto floor = k.c.Int(k.mName, row, "FloorID");
        if (floor && *floor < 0) k.c.Add(k.mName, row.fileLine, "FloorID", "must be at least 0");
        // Activity is counted per factory: a row of another factory's floor,
        // or of no factory, would never count anything.
        if (factory && !k.mWorld.factories.empty() && k.mWorld.factories.count(*factory) == 0)
            k.c.Add(k.mName, row.fileLine, "FactoryID", fmt::format("there is no factory {}", *factory));
        if (factory && floor && *floor > 0 && !k.mWorld.floorFactory.empty()) {
            auto it = k.mWorld.floorFactory.find(*floor);
            if (it == k.mWorld.floorFactory.end())
                k.c.Add(k.mName, row.fileLine, "FloorID", fmt::format("there is no floor {}", *floor));
            else if (it->second != *factory)
                k.c.Add(k.mName, row.fileLine, "FloorID",
                        fmt::format("floor {} belongs to factory {}, not {}", *floor, it->second, *factory));
        }
        auto condition = k.c.Int(k.mName, row, "Condition");
        auto difficulty = k.c.Float(k.mName, row, "Difficulty");
        if (condition && difficulty) {
            float target = std::trunc(*difficulty * static_cast<float>(*condition));
            if (!(target >= 1.0f))
                k.c.Add(k.mName, row.fileLine, "Condition",
                        fmt::format("Condition x Difficulty truncates to {}; the target must be at least 1", target));
        }
        k.NotNegative(row, "Profit");
    }
}

void CheckTipGift(RowChecks& k, const ParsedTable& t) {
    if (!k.Shape(t, {"Index", "TipGiftType", "IconStr", "Desc"})) return;
    bool cash = false;
    bool gold = false;
    for (const auto& row : t.rows) {
        k.Key(row, "Index", 0);
        auto type = k.Enum<TipGiftType>(row, "TipGiftType", [](TipGiftType g) { return g != TipGiftType::None; });
        cash = cash || type == TipGiftType::Cash;
        gold = gold || type == TipGiftType::GoldProduct;
        k.c.Name(k.mName, row, "IconStr");
    }
    if (!cash) k.c.Add(k.mName, 0, "TipGiftType", "no Cash row: the cash gift would never be offered");
    if (!gold) k.c.Add(k.mName, 0, "TipGiftType", "no GoldProduct row: the gold product would never be offered");
}

void CheckTipGuide(RowChecks& k, const ParsedTable& t) {
    if (!k.Shape(t, {"Index", "TipGuideType", "IconStr", "TitleIconStr", "Desc", "Time"})) return;
    for (const auto& row : t.rows) {
        k.Key(row, "Index", 0);
        k.Enum<TipGuideType>(row, "TipGuideType");
        k.c.Name(k.mName, row, "IconStr");
        k.c.Name(k.mName, row, "TitleIconStr");
        k.NotNegative(row, "Time");
    }
}

void CheckTipNew(RowChecks& k, const ParsedTable& t) {
    if (!k.Shape(t, {"Index", "Title", "IconStr", "Desc"})) return;
    for (const auto& row : t.rows) {
        k.Key(row, "Index", 0);
        k.NotEmpty(row, "Title");
        k.c.Name(k.mName, row, "IconStr");
    }
}

void CheckShop(RowChecks& k, const ParsedTable& t) {
    if (!k.Shape(t, {"ItemId", "ItemType", "Param", "Value", "Desc"})) return;
    for (const auto& row : t.rows) {
        k.Key(row, "ItemId", 0);
        k.Enum<ItemType>(row, "ItemType");
        k.AtLeast(row, "Param", 0);
        k.AtLeast(row, "Value", 0);
    }
}

void CheckSpin(RowChecks& k, const ParsedTable& t) {
    if (!k.Shape(t, {"Index", "RewardType", "Value", "Probability"})) return;
    if (t.rows.size() > static_cast<size_t>(RefSpin::kWheelSegments))
        k.c.Add(k.mName, 0, "",
                fmt::format("{} rows but the wheel has {} segments: a drawn row would have no segment to show it",
                            t.rows.size(), RefSpin::kWheelSegments));
    for (const auto& row : t.rows) {
        k.Key(row, "Index", 0);
        k.Enum<Tallow::RewardType>(row, "RewardType");
        k.AtLeast(row, "Value", 0);
        k.AtLeast(row, "Probability", 1);
    }
}

struct TableCheck {
    std::string_view table;
    void (*check)(RowChecks&, const ParsedTable&);
};

const TableCheck kChecks[] = {
    {"Mission", CheckMission}, {"Achievement", CheckAchievement}, {"TipGift", CheckTipGift},
    {"TipGuide", CheckTipGuide}, {"TipNew", CheckTipNew},           {"Shop", CheckShop},
    {"Spin", CheckSpin},
};

} // namespace

const std::vector<std::string_view>& FeatureTableContract::Tables() {
    static const std::vector<std::string_view> tables = [] {
        std::vector<std::string_view> names;
        for (const TableCheck& check : kChecks) names.push_back(check.table);
        return names;
    }();
    return tables;
}

std::vector<Violation> FeatureTableContract::CheckText(std::string_view table, const std::string& fileName,
                                                       const std::string& text, const World& world) {
    std::vector<Violation> out;
    for (const TableCheck& check : kChecks) {
        if (check.table != table) continue;
        RowChecks k(out, fileName, world);
        check.check(k, D2TableMgr::LoadTableByText(fileName, text, 2, 3));
        return out;
    }
    out.push_back({fileName, 0, "", fmt::format("no contract for a table \"{}\"", table)});
    return out;
}

} // namespace Kiln
