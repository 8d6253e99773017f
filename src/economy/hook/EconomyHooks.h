#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Tallow {
class Subject;
}

namespace Kiln {

// The few things the economy must ask of the layers above it: view
// operations (a toast, opening a window, the camera reset), the achievement
// bonus that the meta layer owns, and the launcher's interval table. Every
// member is optional; an empty one does nothing or answers the neutral value,
// so the model runs complete in tests and tools without any view. The layers
// above fill `EconomyHooks::Bound()` when they start; `Bound() = {}` drops
// every binding at once.
struct EconomyHooks {
    // A short localized toast for a refused action; the argument is the term
    // key ("Msg_CheckFailed", "Msg_NoEnoughtDiamond").
    std::function<void(const std::string& term)> ShowTip;
    // The product-look reveal after a floor level-up, with the template's
    // full resource path.
    std::function<void(const std::string& resPath, bool showAD)> OpenNewFloorWindow;
    // The rating prompt (forced from the first floor's level 5).
    std::function<void(bool force)> TryShowRateWindow;
    // Camera back to its start position after a factory change or level-up.
    std::function<void()> ResetCameraPos;
    // The offline-earnings window, with the counted seconds and the amount
    // it offers (already known to be above 0).
    std::function<void(int64_t secs, double reward)> OpenOfflineWindow;
    // The achievement bonus of a factory and the subject notified when it
    // changes; both absent until the achievement manager binds them.
    std::function<float(int facID)> AchievementProfit;
    Tallow::Subject* AchievementSubject = nullptr;
    // The floor's base production interval per level (one entry per level,
    // level L at L-1): the launcher's tuning array. Null: the defaults.
    const float* FloorProduceIntervals = nullptr;

    static EconomyHooks& Bound();

    // The calls the model makes; each is a no-op on an empty member.
    static void Tip(const std::string& term);
    static void CameraReset();
    static float AchievementProfitOf(int facID);
};

} // namespace Kiln
