#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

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

inline constexpr int32_t kProfitTypeCount = 8;

std::string_view ProfitTypeName(ProfitType type);
std::optional<ProfitType> ParseProfitType(std::string_view text);

} // namespace Kiln
