#pragma once

#include "framework/ui/IUILifecyle.h"

namespace Tallow {
class BaseWindow;
class KyButton;
} // namespace Tallow

namespace Kiln {

// The strip under the balance bar: the camera hint that jumps the view to
// the floor that can be unlocked next.
class MainTopView final : public Tallow::IUILifecyle {
public:
    // The camera follow point moves this far along X per floor.
    static constexpr float kFloorStepX = 20.0f;
    // The hint shows once the camera is farther than this from the floor.
    static constexpr float kDeviateX = 5.0f;

    Tallow::KyButton* mBtnUnlockFloor = nullptr;
    float mInitX = 0.0f;
    float mTargetX = 0.0f;

    void Bind(Tallow::BaseWindow& window);
    void RefreshCameraHint();

    void OnPreOpen() override {}
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreClose() override {}
    void DestroyUI() override {}

    void OnUnlockFloor();
};

} // namespace Kiln
