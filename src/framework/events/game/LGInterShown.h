#pragma once

#include "framework/events/GameEvent.h"

namespace Tallow {

// An interstitial advert was shown.
class LGInterShown : public GameEvent {};

} // namespace Tallow
