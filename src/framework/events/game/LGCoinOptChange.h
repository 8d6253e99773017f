#pragma once

#include "framework/events/GameEvent.h"

namespace Tallow {

// The coin balance changed; throttled for display refreshes.
class LGCoinOptChange : public GameEvent {};

} // namespace Tallow
