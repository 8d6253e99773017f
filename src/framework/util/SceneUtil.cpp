/*
 * Scene-graph helpers that walk or change object trees and build look rotations. The tree helpers
 * return early on a null argument, and the rotation helper also on a forward too short to give a
 * direction. They hold no state, so calls depend on nothing but the scene passed in.
 */
#include "framework/util/SceneUtil.h"

#include "platform/scene/Scene.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

namespace Tallow {

void SceneUtil::SetLayerRecursively(Engine::GameObject* object, int layer) {
    if (!object) return;
    object->ForEachInTree([layer](Engine::GameObject& o) { o.layer(layer); });
}

Engine::Transform* SceneUtil::FindRecurse(Engine::Transform* parent, std::string_view name) {
    if (!parent) return nullptr;
    // The direct children are tried before any descent, so a direct child wins over a deeper match
    // under an earlier sibling. The recursion repeats this preference at each level.
    if (Engine::GameObject* direct = parent->gameObject()->FindChild(name)) return direct->transform();
    for (int i = 0; i < parent->childCount(); ++i)
        if (Engine::Transform* found = FindRecurse(parent->GetChild(i), name)) return found;
    return nullptr;
}

int SceneUtil::ChildIndex(const Engine::Transform* parent, const Engine::Transform* child) {
    if (!parent || !child || child->parent() != parent) return -1;
    return child->GetSiblingIndex();
}

void SceneUtil::ClearChildren(Engine::Transform* parent) {
    if (!parent) return;
    // Counting down keeps the remaining indices valid whether or not a destroyed child leaves the
    // list at once.
    for (int i = parent->childCount() - 1; i >= 0; --i) Engine::Destroy(parent->GetChild(i)->gameObject());
}


void SceneUtil::UpLookRotationByDir(Engine::Transform* obj, const glm::vec3& up, const glm::vec3& forward,
                                    bool worldSpace) {
    if (!obj || glm::dot(forward, forward) < 1e-12f) return;
    const glm::vec3 f = glm::normalize(forward);
    glm::vec3 right = glm::cross(up, f);
    // An up along the forward says nothing about the roll: keep the world's
    // up, or its forward when looking straight up or down.
    if (glm::dot(right, right) < 1e-12f) right = glm::cross(glm::vec3(0, 1, 0), f);
    if (glm::dot(right, right) < 1e-12f) right = glm::cross(glm::vec3(0, 0, 1), f);
    right = glm::normalize(right);
    const glm::vec3 u = glm::cross(f, right);
    // The matrix columns are the images of local X, Y and Z, so the order right, up, forward makes
    // local Z the facing direction.
    const glm::quat rotation = glm::quat_cast(glm::mat3(right, u, f));
    if (worldSpace) obj->rotation(rotation);
    else obj->localRotation(rotation);
}

} // namespace Tallow
