#include "economy/hook/EconomyHooks.h"

namespace Kiln {

std::string EconomyHooks::ResPath(const std::string& path) {
    if (ProjectResPath) return ProjectResPath(path);
    return "Kiln/" + path;
}

void EconomyHooks::Tip(const std::string& term) {
    if (ShowTip) ShowTip(term);
}

void EconomyHooks::CameraReset() {
    if (ResetCameraPos) ResetCameraPos();
}

float EconomyHooks::AchievementProfitOf(int facID) {
    return AchievementProfit ? AchievementProfit(facID) : 0.0f;
}

void EconomyHooks::Reset() {
    ShowTip = nullptr;
    OpenNewFloorWindow = nullptr;
    TryShowRateWindow = nullptr;
    ResetCameraPos = nullptr;
    OpenOfflineWindow = nullptr;
    ProjectResPath = nullptr;
    AchievementProfit = nullptr;
    AchievementSubject = nullptr;
    FloorProduceIntervals = nullptr;
}

} // namespace Kiln
