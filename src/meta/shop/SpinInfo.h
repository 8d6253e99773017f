#pragma once

namespace Kiln {

class RefSpin;

// One segment of the reward wheel.
class SpinInfo {
public:
    explicit SpinInfo(const RefSpin* ref) : refSpin(ref) {}

    // Coins (Value seconds of base income now) for Coin, 1 for Item, else
    // Value.
    double GetRewardValue() const;
    // Pays diamonds or coins; Item and DynamicCoin prizes pay nothing.
    void GetReward() const;

    const RefSpin* refSpin;
};

} // namespace Kiln
