#include "framework/util/SceneUtil.h"

#include "platform/scene/Scene.h"

namespace Tallow {

void SceneUtil::SetLayerRecursively(Engine::GameObject* object, int layer) {
    if (!object) return;
    object->ForEachInTree([layer](Engine::GameObject& o) { o.layer(layer); });
}

Engine::Transform* SceneUtil::FindRecurse(Engine::Transform* parent, std::string_view name) {
    if (!parent) return nullptr;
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
    for (int i = parent->childCount() - 1; i >= 0; --i) Engine::Destroy(parent->GetChild(i)->gameObject());
}

} // namespace Tallow
