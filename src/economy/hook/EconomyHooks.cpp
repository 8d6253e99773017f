/*
 * Keeps one process-wide set of callbacks, created on first use, and tests each for emptiness at
 * call time, so bindings may come and go between calls.
 */
#include "economy/hook/EconomyHooks.h"

namespace Kiln {

EconomyHooks& EconomyHooks::Bound() {
    static EconomyHooks hooks;
    return hooks;
}

void EconomyHooks::Tip(const std::string& term) {
    if (Bound().ShowTip) Bound().ShowTip(term);
}

void EconomyHooks::CameraReset() {
    if (Bound().ResetCameraPos) Bound().ResetCameraPos();
}

float EconomyHooks::AchievementProfitOf(int facID) {
    return Bound().AchievementProfit ? Bound().AchievementProfit(facID) : 0.0f;
}

} // namespace Kiln
