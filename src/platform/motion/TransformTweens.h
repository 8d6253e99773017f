#pragma once

#include "platform/motion/Tween.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>

namespace Engine {

class GameObject;
class IAlphaTarget;
class Transform;

// Tweens on scene objects. Each is targeted at the object (kill them all
// with KillOf), dies with it, and is ticked by the scene's tween driver.
// A null transform gives no tween (nullptr) and a warning.
class TransformTweens {
public:
    static std::shared_ptr<Tween> Move(Transform* t, glm::vec3 worldEnd, float secs);
    static std::shared_ptr<Tween> LocalMove(Transform* t, glm::vec3 localEnd, float secs);
    static std::shared_ptr<Tween> MoveX(Transform* t, float worldX, float secs);
    static std::shared_ptr<Tween> LocalMoveY(Transform* t, float localY, float secs);
    // Euler degrees, in the scene's convention; spherical in between.
    static std::shared_ptr<Tween> Rotate(Transform* t, glm::vec3 worldEulerEnd, float secs);
    static std::shared_ptr<Tween> LocalRotate(Transform* t, glm::vec3 localEulerEnd, float secs);
    static std::shared_ptr<Tween> Scale(Transform* t, glm::vec3 localScaleEnd, float secs);
    static std::shared_ptr<Tween> Scale(Transform* t, float uniformEnd, float secs);
    static std::shared_ptr<Tween> ShakePosition(Transform* t, float secs, float strength, int vibrato = 10,
                                                float randomness = 90.0f, bool fadeOut = true);
    static std::shared_ptr<Tween> ShakeScale(Transform* t, float secs, float strength, int vibrato = 10,
                                             float randomness = 90.0f, bool fadeOut = true);
    // owner: the object whose destruction ends the fade (the alpha target's
    // own object as a rule); may be null for a target that outlives tweens.
    static std::shared_ptr<Tween> Fade(IAlphaTarget* target, GameObject* owner, float alphaEnd, float secs);

    // Kills every tween of the object (including fades owned by it).
    static size_t KillOf(GameObject* object, bool complete = false);

private:
    static std::shared_ptr<Tween> Attach(Transform* t, std::shared_ptr<Tween> tween);
};

} // namespace Engine
