#include "world/floor/Stair.h"

#include "platform/motion/Animator.h"

void Stair::SetData(Factory* factory) {
    mBaseFactory = factory;
    if (!mStairAni) return;
    mStairAni->Speed(mDefaultSpeed);
    mStairAni->Play();
}

void Stair::SetAniSpeed(bool isBoostOpen) {
    if (mStairAni) mStairAni->Speed(isBoostOpen ? mDefaultSpeed * 2.0f : mDefaultSpeed);
}

// Nothing else clears mIsUp: once the stair has been up, waiting products
// board at the stair fraction.
void Stair::StairUp() {
    mIsUp = true;
    mIsDown = false;
}

void Stair::HeroUp() { mIsHeroUp = true; }

void Stair::Highest() {
    mIsHighest = true;
    mIsHeroUp = false;
}

void Stair::StairDown() {
    mIsDown = true;
    mIsHighest = false;
}

void Stair::StairNoDown() { mIsDown = false; }
