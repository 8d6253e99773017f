/*
 * Builds tweens that read and write a transform or an alpha through small getter and setter
 * lambdas. The transform methods reject an unusable transform with Check, then pass the new tween
 * through Attach to Link, which targets it at the GameObject and sets its alive and held checks.
 * The lambdas hold raw pointers, so they depend on the TweenLink and the alive check to stop the
 * tween before the object is gone. KillOf finds tweens again by that same GameObject pointer.
 */
#include "platform/motion/TransformTweens.h"

#include "platform/Log.h"
#include "platform/motion/IAlphaTarget.h"
#include "platform/motion/TweenDriver.h"
#include "platform/motion/TweenLink.h"
#include "platform/motion/TweenRunner.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

#include <algorithm>

namespace Engine {

namespace {

// A null tween or a null object passes straight through, so the result can be returned without
// another test. Without an object the tween gets no target and no alive check.
std::shared_ptr<Tween> Link(GameObject* object, std::shared_ptr<Tween> tween) {
    if (!tween) return tween;
    if (object == nullptr) return tween;
    TweenLink::EnsureOn(*object);
    // An object outside a scene is still linked and targeted, but no driver is created for it
    // here.
    if (object->scene()) TweenDriver::EnsureIn(*object->scene());
    // The link kills the tween in OnDestroy; the alive check also covers the
    // frames between Destroy and the object's release.
    tween->SetTarget(object).SetAlive([object] { return !object->IsDestroyed(); }).SetHeld([object] {
        return object->heldInHierarchy();
    });
    return tween;
}

// Has to run before Attach, which dereferences the transform. A transform without a GameObject
// fails too, since there would be nothing to target or to tie the tween's life to.
bool Check(Transform* t, const char* what) {
    if (t != nullptr && t->gameObject() != nullptr) return true;
    Log::Warning("TransformTweens {} without a transform", what);
    return false;
}

} // namespace

std::shared_ptr<Tween> TransformTweens::Attach(Transform* t, std::shared_ptr<Tween> tween) {
    return Link(t->gameObject(), std::move(tween));
}

std::shared_ptr<Tween> TransformTweens::Move(Transform* t, glm::vec3 end, float secs) {
    if (!Check(t, "Move")) return nullptr;
    return Attach(t, Tweens::To([t] { return t->position(); }, [t](const glm::vec3& v) { t->position(v); }, end, secs));
}

std::shared_ptr<Tween> TransformTweens::LocalMove(Transform* t, glm::vec3 end, float secs) {
    if (!Check(t, "LocalMove")) return nullptr;
    return Attach(t, Tweens::To([t] { return t->localPosition(); },
                                [t](const glm::vec3& v) { t->localPosition(v); }, end, secs));
}

std::shared_ptr<Tween> TransformTweens::MoveX(Transform* t, float x, float secs) {
    if (!Check(t, "MoveX")) return nullptr;
    return Attach(t, Tweens::To([t] { return t->position().x; },
                                [t](const float& v) {
                                    // The position is read afresh at each step and only x
                                    // replaced, so y and z changed meanwhile by other code or
                                    // another tween are kept.
                                    glm::vec3 p = t->position();
                                    p.x = v;
                                    t->position(p);
                                },
                                x, secs));
}

std::shared_ptr<Tween> TransformTweens::LocalMoveY(Transform* t, float y, float secs) {
    if (!Check(t, "LocalMoveY")) return nullptr;
    return Attach(t, Tweens::To([t] { return t->localPosition().y; },
                                [t](const float& v) {
                                    glm::vec3 p = t->localPosition();
                                    p.y = v;
                                    t->localPosition(p);
                                },
                                y, secs));
}

// The angles become a quaternion once, up front, so whole turns in them are lost: 370 degrees
// about one axis ends in the same orientation as 10.
std::shared_ptr<Tween> TransformTweens::Rotate(Transform* t, glm::vec3 euler, float secs) {
    if (!Check(t, "Rotate")) return nullptr;
    return Attach(t, Tweens::To([t] { return t->rotation(); }, [t](const glm::quat& q) { t->rotation(q); },
                                Transform::EulerToQuat(euler), secs));
}

std::shared_ptr<Tween> TransformTweens::LocalRotate(Transform* t, glm::vec3 euler, float secs) {
    if (!Check(t, "LocalRotate")) return nullptr;
    return Attach(t, Tweens::To([t] { return t->localRotation(); }, [t](const glm::quat& q) { t->localRotation(q); },
                                Transform::EulerToQuat(euler), secs));
}

std::shared_ptr<Tween> TransformTweens::Scale(Transform* t, glm::vec3 end, float secs) {
    if (!Check(t, "Scale")) return nullptr;
    return Attach(t, Tweens::To([t] { return t->localScale(); }, [t](const glm::vec3& v) { t->localScale(v); }, end, secs));
}

std::shared_ptr<Tween> TransformTweens::Scale(Transform* t, float end, float secs) {
    // Spreads the one factor over all three axes; the null check is left to the vector overload.
    return Scale(t, glm::vec3(end), secs);
}

std::shared_ptr<Tween> TransformTweens::ShakePosition(Transform* t, float secs, float strength, int vibrato,
                                                      float randomness, bool fadeOut) {
    if (!Check(t, "ShakePosition")) return nullptr;
    return Attach(t, Tweens::Shake([t] { return t->localPosition(); },
                                   [t](const glm::vec3& v) { t->localPosition(v); }, secs, glm::vec3(strength),
                                   vibrato, randomness, fadeOut));
}

std::shared_ptr<Tween> TransformTweens::ShakeScale(Transform* t, float secs, float strength, int vibrato,
                                                   float randomness, bool fadeOut) {
    if (!Check(t, "ShakeScale")) return nullptr;
    return Attach(t, Tweens::Shake([t] { return t->localScale(); }, [t](const glm::vec3& v) { t->localScale(v); },
                                   secs, glm::vec3(strength), vibrato, randomness, fadeOut));
}

std::shared_ptr<Tween> TransformTweens::Fade(IAlphaTarget* target, GameObject* owner, float end, float secs) {
    if (target == nullptr) {
        Log::Warning("TransformTweens Fade without a target");
        return nullptr;
    }
    // The clamp keeps the alpha within 0 to 1 even when the end value or the eased fraction goes
    // beyond it: a computed 1.1 is written as 1.
    auto tween = Tweens::To([target] { return target->Alpha(); },
                            [target](const float& a) { target->Alpha(std::clamp(a, 0.0f, 1.0f)); }, end, secs);
    // An ownerless fade returns without a target, so KillOf cannot reach it; the caller stops it
    // through the returned pointer.
    if (owner == nullptr) {
        // Without an owner the runner still needs somebody to tick it.
        TweenDriver::EnsureIn(Scene::Current());
        return tween;
    }
    return Link(owner, std::move(tween));
}

size_t TransformTweens::KillOf(GameObject* object, bool complete) {
    // Returns how many active tweens were killed, 0 for a null object. With complete set, their
    // completion callbacks run inside this call.
    return TweenRunner::Instance().KillTarget(object, complete);
}

} // namespace Engine
