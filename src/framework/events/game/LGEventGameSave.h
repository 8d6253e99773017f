#pragma once

#include "framework/events/GameEvent.h"

namespace Tallow {

// Asks the global data manager to flush the store.
class LGEventGameSave : public GameEvent {};

} // namespace Tallow
