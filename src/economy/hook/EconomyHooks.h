#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Tallow {
class Subject;
}

namespace Kiln {

// Tuning values of the global data manager that the economy reads; these
// are the defaults.
struct EconomyTuning {
    int MaxAutoCollectSecs = 60;
    float IntervalOfAutoCollectSecs = 0.5f;
    float MAX_BOOST_TIME = 60.0f;
    int MaxProfitSecs = 60;
    int64_t OfflineRewardMinSeconds = 60;
    int64_t OfflineRewardMaxSeconds = 300;
    float OfflineRewardDefaultMulti = 0.1f;
};

// The economy never reaches a view, the launcher scene object or a meta
// manager directly: the layers above fill these slots when they start. Every
// slot is optional; an empty slot does nothing (or answers the neutral
// value), so the model runs complete in tests and tools without any view.
class EconomyHooks {
public:
    // A short localized toast for a refused action; the argument is the term
    // key ("Msg_CheckFailed", "Msg_NoEnoughtDiamond").
    static inline std::function<void(const std::string& term)> ShowTip;
    // The product-look reveal after a floor level-up, with the template's
    // full resource path.
    static inline std::function<void(const std::string& resPath, bool showAD)> OpenNewFloorWindow;
    // The rating prompt (forced from the first floor's level 5).
    static inline std::function<void(bool force)> TryShowRateWindow;
    // Camera back to its start position after a factory change or level-up.
    static inline std::function<void()> ResetCameraPos;
    // The offline-earnings window, with the counted seconds and the amount
    // it offers (already known to be above 0).
    static inline std::function<void(int64_t secs, double reward)> OpenOfflineWindow;
    // "Kiln/" + path unless the launcher binds its own project name.
    static inline std::function<std::string(const std::string& path)> ProjectResPath;
    // The achievement bonus of a factory and the subject notified when it
    // changes; both absent until the achievement manager binds them.
    static inline std::function<float(int facID)> AchievementProfit;
    static inline Tallow::Subject* AchievementSubject = nullptr;
    // The floor's base production interval per level (25 entries, level
    // L at L-1); the launcher binds its tuning array. Empty: the defaults.
    static inline const float* FloorProduceIntervals = nullptr;

    static std::string ResPath(const std::string& path);
    static void Tip(const std::string& term);
    static void CameraReset();
    static float AchievementProfitOf(int facID);

    // The global data manager's side: diamonds, the guide step, the tap
    // speed-up and the analytics milestones.
    static inline std::function<double()> Diamonds;
    static inline std::function<void(double val)> AddDiamond;
    static inline std::function<void(int conditionLevel)> TriggerGuide;
    static inline const float* TouchSpeed = nullptr;
    static inline std::function<void(int facID)> ReportFactoryUnlock;
    static inline std::function<void(int facID, int floorNum)> ReportFloorUnlock;
    static inline std::function<void(int facID, int floorNum, int level)> ReportFloorPrestigeUp;
    static inline std::function<void(int facID, int level)> ReportFactoryUpLevel;

    // The tuning values the buffs and the offline payout read when they are
    // created; the launcher copies the scene's values in before that.
    static inline EconomyTuning Tuning;

    static double DiamondCount();
    static void SpendDiamonds(double cost);
    static void Guide(int conditionLevel);
    static float TouchSpeedValue();

    // Drops every binding, for tests.
    static void Reset();
};

} // namespace Kiln
