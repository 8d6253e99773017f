/*
 * Maps floor levels to looks through ascending upper bounds; IsLookChange lists the first level of
 * every later tier, so both must change together.
 */
#include "world/product/ProductLookMath.h"

int ProductLookMath::LookIndex(int level) {
    if (level <= 5) return 0;
    if (level <= 10) return 1;
    if (level <= 15) return 2;
    if (level <= 20) return 3;
    if (level <= 24) return 4;
    return 5;
}

bool ProductLookMath::IsLookChange(int level) {
    return level == 6 || level == 11 || level == 16 || level == 21 || level == 25;
}
