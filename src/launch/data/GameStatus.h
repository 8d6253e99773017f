#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace Kiln {

// Flag values: a main status covers the sub statuses whose bits it shares.
enum class GameSubStatus : int32_t {
    Idle = 1,
    Ready = 2,
    Running = 4,
    Continue = 16,
    Pause = 32,
    EndSuccess = 64,
    EndFail = 128,
};

enum class GameMainStatus : int32_t {
    Idle = 1,
    Ready = 2,
    Running = 20, // Running | Continue
    Pause = 32,
    End = 192, // EndSuccess | EndFail
};

// The name tables, in ascending value order (ToGameStatus relies on the
// order of the main table). Logs use these names.
inline constexpr std::array<std::pair<GameSubStatus, std::string_view>, 7> kGameSubStatusNames{{
    {GameSubStatus::Idle, "Idle"},
    {GameSubStatus::Ready, "Ready"},
    {GameSubStatus::Running, "Running"},
    {GameSubStatus::Continue, "Continue"},
    {GameSubStatus::Pause, "Pause"},
    {GameSubStatus::EndSuccess, "EndSuccess"},
    {GameSubStatus::EndFail, "EndFail"},
}};

inline constexpr std::array<std::pair<GameMainStatus, std::string_view>, 5> kGameMainStatusNames{{
    {GameMainStatus::Idle, "Idle"},
    {GameMainStatus::Ready, "Ready"},
    {GameMainStatus::Running, "Running"},
    {GameMainStatus::Pause, "Pause"},
    {GameMainStatus::End, "End"},
}};

// A value without a member (only reachable through a cast) is named by its
// number, like an unnamed enumeration value in a stored key.
std::string StatusName(GameSubStatus status);
std::string StatusName(GameMainStatus status);

} // namespace Kiln
