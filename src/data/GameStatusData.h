/*
 * Carries one status change as a plain value: the main status before and after it, and the sub
 * status now in force.
 */
#pragma once

#include "data/GameStatus.h"

namespace Kiln {

// What a status change reports to ActGameStatusChange.
struct GameStatusData {
    GameMainStatus OldStatus = GameMainStatus::Idle;
    GameMainStatus NewStatus = GameMainStatus::Idle;
    GameSubStatus NewSubStatus = GameSubStatus::Idle;

    GameStatusData() = default;
    GameStatusData(GameMainStatus oldStatus, GameMainStatus newStatus, GameSubStatus newSubStatus)
        : OldStatus(oldStatus), NewStatus(newStatus), NewSubStatus(newSubStatus) {}

    // Compares the three fields, so equal transitions count as equal.
    bool operator==(const GameStatusData&) const = default;
};

} // namespace Kiln
