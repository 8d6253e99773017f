#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <memory>

namespace Engine {
class GameObject;
class Image;
class Text;
class Tween;
} // namespace Engine

namespace Kiln {

class ConditionBtn;
class MissionInfo;

// One row of the mission list: the mission's text, its progress and the
// claim button, which claims a finished mission or skips an unfinished one
// for a rewarded advert. A claimed row slides its background out, and the
// mission that refills the slot slides in.
class MissionItemView final : public Engine::Component {
public:
    static constexpr float kSlideSecs = 0.5f;

    Engine::GameObject* goBg = nullptr;
    Engine::Text* txtDesc = nullptr;
    Engine::Text* txtProgress = nullptr;
    Engine::Image* imgProgress = nullptr;
    ConditionBtn* btnComplete = nullptr;
    float offsetBgX = 750.0f;

    MissionInfo* mMissionInfo = nullptr;

    // Shows the slot; the row hides itself while the slot is empty.
    void SetData(MissionInfo* info);
    void Refresh();
    // Slides the background out, then calls done.
    void Remove(std::function<void()> done);
    void OnCompleteClick(bool isAD);

    bool IsSliding() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void MoveBg(float x, std::function<void()> done);

    bool mRemoved = false;
    bool mListening = false;
    std::shared_ptr<Engine::Tween> mMove;
};

} // namespace Kiln
