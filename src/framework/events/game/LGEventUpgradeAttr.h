#pragma once

#include "framework/events/GameEvent.h"

namespace Tallow {

// An attribute was upgraded.
class LGEventUpgradeAttr : public GameEvent {};

} // namespace Tallow
