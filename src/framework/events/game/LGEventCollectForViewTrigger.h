#pragma once

#include "framework/events/GameEvent.h"

namespace Tallow {

// A factory's coins were collected; the view drives the car off.
class LGEventCollectForViewTrigger : public GameEvent {};

} // namespace Tallow
