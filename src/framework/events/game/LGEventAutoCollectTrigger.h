#pragma once

#include "framework/events/GameEvent.h"

namespace Tallow {

// The auto-collect timer fired: collect all coins.
class LGEventAutoCollectTrigger : public GameEvent {};

} // namespace Tallow
