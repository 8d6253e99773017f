#pragma once

#include "framework/ui/BaseWindowWrapper.h"
#include "meta/shop/SpinView.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Tween;
} // namespace Engine

namespace Tallow {
class KyButton;
}

namespace Kiln {

// The reward wheel: a watched advert turns it three times and a little more
// in three seconds, and it stops with the drawn segment under the pointer,
// where segment 0 started; that segment's prize is paid.
class SpinWindow final : public Tallow::BaseWindowWrapper<SpinWindow> {
public:
    static constexpr float kTurnSecs = 3.0f;
    static constexpr float kRimRadius = 275.0f; // segment centres from the hub, interface units
    static constexpr int kMaxDiamondFly = 30;
    static constexpr int kCashFly = 20;

    // The running turn, none when idle (the window's own tweener is its
    // opening and closing).
    std::shared_ptr<Engine::Tween> spinTweener;
    Tallow::KyButton* btnSpin = nullptr;
    Tallow::KyButton* btnClose = nullptr;
    Engine::GameObject* spinParent = nullptr;
    std::vector<SpinView> viewList;

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreOpen() override;
    void OnDestroy() override;

    // The segments the wheel shows: the table's rows that have a view.
    int ShownSegments() const;
    // Starts the turn (as when the advert is earned); false when nothing can
    // be drawn or a turn is running.
    bool Spin();
    bool IsTurning() const;
    // The Index of the shown segment nearest the pointer; -1 with none.
    int IndexAtPointer() const;

private:
    void OnSpinClick();
    void OnCloseClick();
    void OnTurnEnd();
    void SetWheelAngle(float degrees);

    float mWheelAngle = 0.0f;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

} // namespace Kiln
