#pragma once

#include <functional>

namespace Tallow {

// The computing function of a derived value.
template <typename T>
using Expr = std::function<T()>;

} // namespace Tallow
