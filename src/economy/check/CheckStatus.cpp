/*
 * Turns a check status into its member name by using the enum value as a table index.
 */
#include "economy/check/CheckStatus.h"

#include <array>

namespace Kiln {

namespace {

// Position is the value: Fail_Wait is 8 and sits at index 8, so reordering entries would mislabel
// statuses.
constexpr std::array<std::string_view, kCheckStatusCount> kNames = {
    "Success",        "Fail",          "Fail_CoinNotEnough", "Fail_MAX",      "Fail_InvalidCondition",
    "Fail_NotLocked", "Fail_Locked",   "Fail_Unlocked",      "Fail_Wait",     "Fail_NotExisted",
    "Fail_Existed",   "Fail_DoNothing", "Fail_DiamondNotEnough",
};

} // namespace

std::string_view CheckStatusName(CheckStatus status) {
    auto index = static_cast<int32_t>(status);
    if (index < 0 || index >= kCheckStatusCount) return {};
    return kNames[static_cast<size_t>(index)];
}

} // namespace Kiln
