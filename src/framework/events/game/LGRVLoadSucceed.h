#pragma once

#include "framework/events/GameEvent.h"

namespace Tallow {

// A rewarded advert has loaded.
class LGRVLoadSucceed : public GameEvent {};

} // namespace Tallow
