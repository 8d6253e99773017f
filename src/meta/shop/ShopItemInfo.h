#pragma once

namespace Kiln {

class RefShop;

// One item of the shop.
class ShopItemInfo {
public:
    explicit ShopItemInfo(const RefShop* ref) : mRefShop(ref) {}

    // The diamond balance covers the price.
    bool CanUnlocked() const;
    // Pays the price and applies the item: a time warp adds its seconds of
    // base income at once, a boost opens the profit buff for its seconds.
    // Refused with a toast, and nothing paid, when the diamonds fall short.
    bool Unlock() const;
    // Coins a time warp pays now; 0 for other items.
    double TimeWarpCoins() const;

    const RefShop* mRefShop;
};

} // namespace Kiln
