#pragma once

#include "framework/events/GameEvent.h"

namespace Tallow {

// A boss was killed.
class LGEventKillBoss : public GameEvent {};

} // namespace Tallow
