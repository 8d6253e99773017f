#pragma once

#include "economy/floor/FloorMath.h"
#include "launch/Launch.h"

#include <array>

namespace Kiln {

// The game's launcher: which managers run, which tables load, the game's own
// set-up and what the game ticks every frame.
class GameLaunch : public Launch<GameLaunch> {
public:
    static constexpr int kMaxFloorLevel = FloorMath::kMaxFloorLevel;

    // Base product interval of a floor of level L is entry L-1.
    std::array<float, kMaxFloorLevel> EggFloorProduceIntervals = LevelTable(3.636f, 2.0f, 1.176f, 0.741f, 0.5f);
    // Animation speed per floor level (entry L-1); no logic reads it.
    std::array<float, kMaxFloorLevel> LevelSpeedMultis = LevelTable(1.0f, 1.4f, 2.0f, 2.5f, 3.5f);
    float mCameraInitMaxPosX = -23.0f;
    float mCameraMinPosX = -43.0f;

    void OnApplicationFocus(bool focus) override;

protected:
    void OnPreInit() override;
    void OnProcessRefDatas(std::vector<RefDataLoad>& coList) override;
    void OnBeforeManagers() override;
    void OnInitLogic() override;
    void OnLogicUpdate() override;
    void Update() override;

private:
    // Levels 1-4, 5-9, 10-14, 15-24 and 25.
    static std::array<float, kMaxFloorLevel> LevelTable(float a, float b, float c, float d, float e) {
        std::array<float, kMaxFloorLevel> t{};
        for (int i = 0; i < kMaxFloorLevel; ++i) {
            int level = i + 1;
            t[static_cast<size_t>(i)] = level <= 4 ? a : level <= 9 ? b : level <= 14 ? c : level < kMaxFloorLevel ? d : e;
        }
        return t;
    }
};

} // namespace Kiln
