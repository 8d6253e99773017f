#pragma once

#include <cstdint>

// How a flat earn text is dressed: its icon and its sign.
enum class FxEarnType : int32_t { Default = 0, Gold = 1, Silver = 2, Damage = 3, HP = 4 };
