#pragma once

#include "framework/core/Event.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
class Transform;
class Tween;
} // namespace Engine

namespace Tallow {
class KyButton;
}

namespace Kiln {

// A podium that shows one model taken from the pool, turning while it is
// the final choice. The model sits on the interface layer while shown and
// goes back to mModelLayer (and the pool) when cleared.
class ModelShowView final : public Engine::Component {
public:
    // The layer the podium's stage draws; the model is lent to it.
    static constexpr int kShowLayer = 5;

    Tallow::KyButton* mMainBtn = nullptr;
    Engine::Transform* mModelRotateContainer = nullptr;
    bool mIsRotate = true;
    float mStartAngleY = 0.0f;
    float mEndAngleY = 360.0f;
    float mRotateTime = 5.0f;
    int mModelLayer = 1;
    Engine::GameObject* mSelectedEffect = nullptr;
    Engine::GameObject* mFinalSelectEffect = nullptr;
    Engine::GameObject* mModel = nullptr;
    Tallow::Event<int> mOnSelected;
    int mIndex = 0;

    // Shows the model of templatePath; a path with no model leaves the
    // podium empty (the pool has logged it) rather than turning nothing.
    void SetData(const std::string& templatePath, int index);
    void ClearData();
    void OnClick();

    bool mIsSelected() const { return mSelected; }
    void mIsSelected(bool v);
    bool mIsFinalSelected() const { return mFinalSelected; }
    void mIsFinalSelected(bool v);

    // The podium's turn now, degrees about Y (for the reveal's checks).
    float TurnYaw() const;
    bool IsTurning() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void StopTurn();
    void StartTurn();

    bool mSelected = false;
    bool mFinalSelected = false;
    bool mListening = false;
    std::shared_ptr<Engine::Tween> mTurn;
    float mYaw = 0.0f;
    // Gone with the view: a turn still queued in the runner stops quietly.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

} // namespace Kiln
