#pragma once

#include "data/FlyRewardType.h"

namespace Kiln {

// The side button of one reward kind that a declined offer leaves on the
// main window for a while.
class FlyBtnLogic {
public:
    explicit FlyBtnLogic(FlyRewardType type) : mFlyRewardType(type) {}

    // Shows the button; an already shown one keeps its time.
    void OpenFlyBtn();
    void CloseFlyBtn();
    // Once per frame: closes the button when its time is up, or when an
    // AddHero button loses its hero provider's consent.
    void UpdateFlyBtn();

    // Seconds left while shown, else 0.
    float mFlyBtnLeftTime() const;

    bool IsShowFlyBtn = false;
    FlyRewardType mFlyRewardType;
    float mFlyBtnPassTime = 0.0f;
};

} // namespace Kiln
