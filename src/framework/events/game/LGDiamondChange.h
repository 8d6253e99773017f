#pragma once

#include "framework/events/GameEvent.h"

namespace Tallow {

// The diamond balance changed.
class LGDiamondChange : public GameEvent {};

} // namespace Tallow
