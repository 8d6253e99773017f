#pragma once

#include <cstdint>

namespace Kiln {

// The offer of the offline window: the full earnings of the capped time
// away, paid again twice for a watched advert or three times for diamonds
// (on top of the share already paid on return).
class OfflineOfferInfo {
public:
    static constexpr int kAdvertMulti = 2;
    static constexpr int kDiamondMulti = 3;

    // The earnings of that many seconds at the base income now.
    static OfflineOfferInfo ForSeconds(int64_t offlineSecs, int diamondCost);

    bool IsWorthOffering() const { return reward > 0.0; }
    bool CanPayDiamonds() const;
    // Pays reward x multi coins.
    void Collect(int multi) const;
    // Spends the diamonds and pays three times; false (nothing spent or
    // paid) when the diamonds fall short.
    bool TakeForDiamonds() const;

    double reward = 0.0;
    int diamondCost = 50;
};

} // namespace Kiln
