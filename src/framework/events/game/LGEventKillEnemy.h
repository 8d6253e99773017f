/*
 * Reports kills as a count, so one event can stand for several enemies.
 */
#pragma once

#include "framework/events/GameEvent.h"

namespace Tallow {

// Enemies were killed.
class LGEventKillEnemy : public GameEvent {
public:
    LGEventKillEnemy() = default;
    explicit LGEventKillEnemy(int aNum)
        : mNum(aNum) {}

    int mNum = 0;
};

} // namespace Tallow
