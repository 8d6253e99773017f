#pragma once

#include <cstdint>
#include <string_view>

namespace Kiln {

// Values are shown by automation replies and logs by name; keep the name
// table in CheckStatus.cpp in step with this list.
enum class CheckStatus : int32_t {
    Success = 0,
    Fail = 1,
    Fail_CoinNotEnough = 2,
    Fail_MAX = 3,
    Fail_InvalidCondition = 4,
    Fail_NotLocked = 5,
    Fail_Locked = 6,
    Fail_Unlocked = 7,
    Fail_Wait = 8,
    Fail_NotExisted = 9,
    Fail_Existed = 10,
    Fail_DoNothing = 11,
    Fail_DiamondNotEnough = 12,
};

inline constexpr int32_t kCheckStatusCount = 13;

// The member name, or an empty view for a value outside the enumeration.
std::string_view CheckStatusName(CheckStatus status);

} // namespace Kiln
