#pragma once

namespace Kiln {

// The rules every row of shop.txt (a known item, a price and an amount that
// are not negative) and of spin.txt (a known reward, an amount that is not
// negative, a weight of at least 1) must keep.
class ShopTableRules {
public:
    // Adds the rules to TableRules; call before the tables load or are checked.
    static void Register();
};

} // namespace Kiln
