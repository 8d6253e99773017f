#pragma once

#include <cstdint>
#include <string_view>

namespace Kiln {

// Held in memory only; derived from the stored keys at start.
enum class FloorState : int32_t {
    Lock = 0,
    Unlock = 1,
    WaitCutDown = 2, // the unlock is paid and its timer runs
};

inline std::string_view FloorStateName(FloorState state) {
    switch (state) {
    case FloorState::Lock: return "Lock";
    case FloorState::Unlock: return "Unlock";
    case FloorState::WaitCutDown: return "WaitCutDown";
    }
    return {};
}

} // namespace Kiln
