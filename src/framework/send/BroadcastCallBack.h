#pragma once

#include "framework/core/Delegate.h"

#include <any>
#include <vector>

namespace Tallow {

// A receiver of the broadcast channel. The argument array is read by position
// and type, as each notice defines it. Equality (same member function on the
// same object) is what registration and removal compare.
using BroadcastCallBack = Delegate<const std::vector<std::any>&>;

} // namespace Tallow
