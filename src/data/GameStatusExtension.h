#pragma once

#include "data/GameStatus.h"

namespace Kiln {

class GameStatusExtension {
public:
    // The first main status, in ascending value order, that shares a bit with
    // the sub status; Idle when none does.
    static GameMainStatus ToGameStatus(GameSubStatus subStatus);
};

} // namespace Kiln
