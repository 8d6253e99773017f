/*
 * Formats a number in the bound notation by handing it to the matching Util formatter.
 */
#include "framework/util/FrameworkUtil.h"

#include "framework/util/Util.h"

Tallow::ShortText FrameworkUtil::ShortStr(double num) { return ShortStr(num, ShowDecimal()); }

Tallow::ShortText FrameworkUtil::ShortStr(double num, bool showDecimal) {
    switch (Notation()) {
    case Tallow::NumberNotation::Scientific: return Tallow::Util::ScientificStr(num, showDecimal);
    case Tallow::NumberNotation::Engineering: return Tallow::Util::EngineeringStr(num, showDecimal);
    // Leaves the switch for the final return, which also serves a value outside the enumerators.
    case Tallow::NumberNotation::Letters: break;
    }
    return Tallow::Util::ShortStr(num, showDecimal);
}
