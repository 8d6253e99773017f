#include "refdata/contract/FeatureTableContract.h"

#include "refdata/contract/ContractChecker.h"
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
    RowChecks(std::vector<Violation>& out, const std::string& name) : c(out), mName(name) {}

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
        k.Enum<MissionType>(row, "MissionType", [](MissionType m) {
            return m != MissionType::Null && m != MissionType::DynamicMission;
        });
        // A target of 0 could be claimed before anything happened.
        k.AtLeast(row, "Condition", 1);
        k.Enum<Tallow::RewardType>(row, "RewardType");
        k.AtLeast(row, "RewardValue", 0);
    }
}

void CheckAchievement(RowChecks& k, const ParsedTable& t) {
    if (!k.Shape(t, {"Index", "FactoryID", "Desc", "FloorID", "Condition", "Difficulty", "Profit"})) return;
    for (const auto& row : t.rows) {
        k.Key(row, "Index", 1);
        k.AtLeast(row, "FactoryID", 1);
        k.AtLeast(row, "FloorID", 0);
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
                                                       const std::string& text) {
    std::vector<Violation> out;
    for (const TableCheck& check : kChecks) {
        if (check.table != table) continue;
        RowChecks k(out, fileName);
        check.check(k, D2TableMgr::LoadTableByText(fileName, text, 2, 3));
        return out;
    }
    out.push_back({fileName, 0, "", fmt::format("no contract for a table \"{}\"", table)});
    return out;
}

} // namespace Kiln
