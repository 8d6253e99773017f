#pragma once

#include "data/FlyRewardType.h"
#include "framework/ui/BaseWindowWrapper.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

#include <glm/vec3.hpp>

#include <any>
#include <functional>

#include <memory>
#include <vector>

namespace Engine {
class Transform;
class Tween;
} // namespace Engine

namespace Tallow {
class KyButton;
}

namespace Kiln {

// The flying reward itself: open (hidden) for the whole run, it flies in
// when the manager sends ShowFlyReward, swings from side to side and leaves
// after REWARD_DISAPPEAR_TIME. A tap hides it and opens the offer; it never
// pays anything itself. Positions are layout units around the screen centre.
class FlyWrapperWindow final : public Tallow::BaseWindowWrapper<FlyWrapperWindow> {
public:
    static constexpr float ANIM_TIME = 4.0f;
    static constexpr float WAIT_TIME = 3.0f;
    static constexpr float REWARD_DISAPPEAR_TIME = 30.0f;
    static constexpr float kEnterSecs = 2.0f;
    static constexpr float kLeaveSecs = 2.0f;
    // Interface units per layout unit: the spawn point sits just past the
    // screen's edge and the rest points clear the top and bottom bars.
    static constexpr float kUnitsPerLayoutX = 180.0f;
    static constexpr float kUnitsPerLayoutY = 150.0f;

    int dir = 1;
    glm::vec3 spawnPos{4.0f, 0.0f, 0.0f};
    glm::vec3 repePos{2.0f, 3.0f, 0.0f};
    std::vector<glm::vec3> posList{{2.0f, 3.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {2.0f, -3.0f, 0.0f}};
    Engine::Transform* mFlyRewardTrans = nullptr;
    Tallow::KyButton* btnReward = nullptr;
    Engine::Transform* rewardModelContainer = nullptr;
    std::shared_ptr<Engine::Tween> moveTW;
    std::shared_ptr<Engine::Tween> repeTW;
    bool isRecycle = false;
    Engine::RoutineHandle coDelay;
    float startTime = 0.0f;
    FlyRewardType curRewardType = FlyRewardType::Coin;
    std::vector<Engine::GameObject*> rewardModelList;

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void LogicUpdate() override;
    void OnDestroy() override;

    bool IsFlying() const;
    // The object's position in layout units.
    glm::vec3 LayoutPos() const;

    void OnShowFlyReward(const std::vector<std::any>& args);
    void OnRewardClick();
    void Hide();

private:
    void Reset();
    // One swing to the other side; the routine repeats it every
    // ANIM_TIME + WAIT_TIME seconds.
    void Wander();
    Engine::Routine CoWander();
    void Leave();
    void ShowModel(FlyRewardType type);
    void FollowPath(std::vector<glm::vec3> points, float secs, std::function<void()> done);
    void StopMotion();
    void SetLayoutPos(glm::vec3 layout);
};

} // namespace Kiln
