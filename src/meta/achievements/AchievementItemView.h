#pragma once

#include "platform/scene/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
} // namespace Engine

namespace Tallow {
class KyButton;
}

namespace Kiln {

class AchievementData;

// One row of the achievement list: what to do, the lasting profit it pays,
// the count so far and the claim button, covered while it cannot be claimed.
class AchievementItemView final : public Engine::Component {
public:
    Engine::Text* txtReward = nullptr;
    Engine::Text* txtDesc = nullptr;
    Engine::Text* txtProgress = nullptr;
    Engine::Image* imgProgress = nullptr;
    Engine::GameObject* goCompleted = nullptr;
    Tallow::KyButton* btnClaim = nullptr;
    Engine::GameObject* goInactive = nullptr;

    AchievementData* mAchievementData = nullptr;

    void SetData(AchievementData* data);
    void Refresh();
    // Claims a reached achievement and shows what it paid.
    void OnClaimClick();

    void Awake() override;
    void OnDestroy() override;

private:
    bool mListening = false;
};

} // namespace Kiln
