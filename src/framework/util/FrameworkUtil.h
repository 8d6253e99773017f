#pragma once

#include "framework/util/NumberNotation.h"
#include "framework/util/ShortText.h"

// The game's own formatting entry points: every coin amount, price, income and
// reward on screen goes through ShortStr here, so the decimal and notation
// settings apply everywhere at once.
class FrameworkUtil {
public:
    static Tallow::ShortText ShortStr(double num);
    static Tallow::ShortText ShortStr(float num) { return ShortStr(static_cast<double>(num)); }
    // The player's notation with decimals decided by the caller.
    static Tallow::ShortText ShortStr(double num, bool showDecimal);

    // The global data manager binds its show-decimal setting here when it is
    // created; until then (and in tools) decimals are off, the game's default.
    static void BindShowDecimal(const bool* setting) { sShowDecimal = setting; }
    static bool ShowDecimal() { return sShowDecimal != nullptr && *sShowDecimal; }

    // The same for the player's notation; unbound means the letters.
    static void BindNotation(const Tallow::NumberNotation* setting) { sNotation = setting; }
    static const Tallow::NumberNotation* BoundNotation() { return sNotation; }
    static Tallow::NumberNotation Notation() {
        return sNotation != nullptr ? *sNotation : Tallow::NumberNotation::Letters;
    }

private:
    static inline const bool* sShowDecimal = nullptr;
    static inline const Tallow::NumberNotation* sNotation = nullptr;
};
