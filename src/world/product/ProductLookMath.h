#pragma once

// A product's look by floor level, and the levels at which the look changes.
class ProductLookMath {
public:
    static constexpr int kLookCount = 6;
    // 0 up to 5, 1 for 6-10, 2 for 11-15, 3 for 16-20, 4 for 21-24, 5 from 25.
    static int LookIndex(int level);
    // 6, 11, 16, 21 and 25: the smoke puff of a new look.
    static bool IsLookChange(int level);
};
