/*
 * Finds a sub status's main status by shared bits: Continue (16) overlaps Running (20), so it maps
 * to Running.
 */
#include "data/GameStatusExtension.h"

namespace Kiln {

GameMainStatus GameStatusExtension::ToGameStatus(GameSubStatus subStatus) {
    const auto bits = static_cast<int32_t>(subStatus);
    for (const auto& entry : Tallow::EnumEntries<GameMainStatus>()) {
        if ((static_cast<int32_t>(entry.value) & bits) != 0) return entry.value;
    }
    return GameMainStatus::Idle;
}

} // namespace Kiln
