/*
 * Plays the machine's animation at the given speed, if it has one.
 */
#include "world/floor/CheckPoint.h"

#include "platform/motion/Animator.h"

void CheckPoint::PlayTrigger(float speed) {
    if (!mAnim) return;
    mAnim->Speed(speed);
    mAnim->Play();
}
