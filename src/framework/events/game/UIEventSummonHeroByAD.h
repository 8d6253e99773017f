#pragma once

#include "framework/events/GameEvent.h"

namespace Tallow {

// The player asked for a hero through an advert.
class UIEventSummonHeroByAD : public GameEvent {};

} // namespace Tallow
