/*
 * Converts profit types to names and back through one table indexed by the enum value.
 */
#include "economy/upgrade/ProfitType.h"

#include "economy/upgrade/EnumText.h"

#include <array>

namespace Kiln {

namespace {
// A name's position is its enum value: "Revenue" sits at 2 and parses to 2, so a reordered entry
// would give wrong types without an error.
constexpr std::array<std::string_view, kProfitTypeCount> kNames = {
    "ConveyorSpeed",   "ProductPrice", "Revenue",      "GoldProduct",
    "AutoCollectTime", "BoostTime",    "ResearchCost", "FreeCash",
};
}

std::string_view ProfitTypeName(ProfitType type) {
    auto i = static_cast<int32_t>(type);
    if (i < 0 || i >= kProfitTypeCount) return {};
    return kNames[static_cast<size_t>(i)];
}

std::optional<ProfitType> ParseProfitType(std::string_view text) {
    auto v = EnumText::Parse(text, kNames);
    if (!v) return std::nullopt;
    return static_cast<ProfitType>(*v);
}

} // namespace Kiln
