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

double EconomyHooks::DiamondCount() { return Diamonds ? Diamonds() : 0.0; }

void EconomyHooks::SpendDiamonds(double cost) {
    if (AddDiamond) AddDiamond(-cost);
}

void EconomyHooks::Guide(int conditionLevel) {
    if (TriggerGuide) TriggerGuide(conditionLevel);
}

float EconomyHooks::TouchSpeedValue() { return TouchSpeed != nullptr ? *TouchSpeed : 1.0f; }

void EconomyHooks::Reset() {
    Diamonds = nullptr;
    AddDiamond = nullptr;
    TriggerGuide = nullptr;
    TouchSpeed = nullptr;
    ReportFactoryUnlock = nullptr;
    ReportFloorUnlock = nullptr;
    ReportFloorPrestigeUp = nullptr;
    ReportFactoryUpLevel = nullptr;
    Tuning = EconomyTuning{};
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
