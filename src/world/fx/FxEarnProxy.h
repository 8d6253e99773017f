#pragma once

#include "platform/routine/RoutineHandle.h"
#include "platform/scene/Component.h"
#include "world/fx/FxEarnType.h"
#include "world/fx/IFlyTxtChild.h"

#include <cstdint>
#include <string>

namespace Engine {
class Image;
class TextMesh;
} // namespace Engine
class IFlyTxtParent;

// A flat earn text: "+" and the short form of the gain, rising and fading
// for two seconds, then back to the pool.
class FxEarnProxy final : public Engine::Component, public IFlyTxtChild {
public:
    static constexpr float kLifeSecs = 2.0f;
    static constexpr float kRiseUnitsPerSec = 0.6f;

    std::string mPreStr = "+";
    Engine::Image* mImg = nullptr; // optional icon
    Engine::TextMesh* txtEarn = nullptr;
    IFlyTxtParent* OnClear = nullptr;

    void Awake() override;
    void SetData(double gain, IFlyTxtParent* clearAction);
    void SetData(double gain, IFlyTxtParent* clearAction, FxEarnType fxEarnType, bool showDecimal);
    void ClearData() override;
    glm::vec3 TextPosition() const override;
    void Hold(bool held) override;
    bool StepRise(int64_t frame) override;
    // The text that SetData composed.
    const std::string& Text() const { return mText; }

private:
    Engine::Routine Rise();
    // One frame of the rise and fade at the given age; answers the new age.
    float RiseFrame(float age);

    std::string mText;
    Engine::RoutineHandle mRemoval;
    float mBaseAlpha = 1.0f;
    // A rise its owner steps: its age and the frame it was raised in.
    bool mStepped = false;
    float mAge = 0.0f;
    int64_t mRaisedFrame = 0;
};
