#pragma once

#include "platform/scene/Component.h"

namespace Engine {
class Animator;
}
class Factory;

// The stair of a floor. Its looping clip raises the flags products read
// through the five animation-event entry points below.
class Stair final : public Engine::Component {
public:
    Engine::Animator* mStairAni = nullptr;
    float mDefaultSpeed = 4.0f;
    bool mIsUp = false;
    bool mIsDown = false;
    bool mIsHighest = false;
    bool mIsHeroUp = false;
    Factory* mBaseFactory = nullptr;

    void SetData(Factory* factory);
    void SetAniSpeed(bool isBoostOpen);

    void StairUp();
    void HeroUp();
    void Highest();
    void StairDown();
    void StairNoDown();
};
