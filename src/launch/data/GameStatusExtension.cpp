/*
 * Maps a sub status to the first main status sharing a bit: Continue, 16, meets Running, 20; no
 * match gives Idle.
 */
#include "launch/data/GameStatusExtension.h"

namespace Kiln {

GameMainStatus GameStatusExtension::ToGameStatus(GameSubStatus subStatus) {
    const auto bits = static_cast<int32_t>(subStatus);
    for (const auto& entry : kGameMainStatusNames) {
        if ((static_cast<int32_t>(entry.first) & bits) != 0) return entry.first;
    }
    return GameMainStatus::Idle;
}

} // namespace Kiln
