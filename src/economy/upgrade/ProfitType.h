/*
 * Defines the kinds of research profit and pairs each with its column name, the table through
 * which RefEnum turns a type back into text.
 */
#pragma once

#include "refdata/loader/RefEnum.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Kiln {

// Read from the "ProfitType" column by name.
enum class ProfitType : int32_t {
    ConveyorSpeed = 0,
    ProductPrice = 1,
    Revenue = 2,
    GoldProduct = 3,
    AutoCollectTime = 4, // minutes; only rows of factory 0 count
    BoostTime = 5,       // minutes; only rows of factory 0 count
    ResearchCost = 6,
    FreeCash = 7,
};

template <>
struct RefEnumNames<ProfitType> {
    static constexpr std::string_view kTypeName = "ProfitType";
    // Names and values are paired explicitly, so the order here is free. A new enum member needs
    // its own pair and a larger size; a size above the number of pairs would leave an empty name
    // standing for value 0, ConveyorSpeed.
    static constexpr std::array<std::pair<std::string_view, ProfitType>, 8> kMembers{{
        {"ConveyorSpeed", ProfitType::ConveyorSpeed},
        {"ProductPrice", ProfitType::ProductPrice},
        {"Revenue", ProfitType::Revenue},
        {"GoldProduct", ProfitType::GoldProduct},
        {"AutoCollectTime", ProfitType::AutoCollectTime},
        {"BoostTime", ProfitType::BoostTime},
        {"ResearchCost", ProfitType::ResearchCost},
        {"FreeCash", ProfitType::FreeCash},
    }};
};

inline std::string_view ProfitTypeName(ProfitType type) { return RefEnum<ProfitType>::Name(type); }

} // namespace Kiln
