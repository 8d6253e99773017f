#pragma once

#include "framework/util/ShortText.h"

// The game's own formatting entry points: every coin amount, price, income and
// reward on screen goes through ShortStr here, so the decimal setting applies
// everywhere at once.
class FrameworkUtil {
public:
    static Tallow::ShortText ShortStr(double num);
    static Tallow::ShortText ShortStr(float num) { return ShortStr(static_cast<double>(num)); }

    // The global data manager binds its show-decimal setting here when it is
    // created; until then (and in tools) decimals are off, the game's default.
    static void BindShowDecimal(const bool* setting) { sShowDecimal = setting; }
    static bool ShowDecimal() { return sShowDecimal != nullptr && *sShowDecimal; }

private:
    static inline const bool* sShowDecimal = nullptr;
};
