#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <string_view>

namespace Tallow {

// The scene helpers of the shared utilities. Util derives from this class, so
// game code calls them as Util::SetLayerRecursively and so on. A null
// argument does nothing and finds nothing.
class SceneUtil {
public:
    // The object and all its descendants.
    static void SetLayerRecursively(Engine::GameObject* object, int layer);

    // The object's existing T, else a newly added one.
    template <typename T>
    static T* AddMissingComponent(Engine::GameObject* object) {
        if (!object) return nullptr;
        if (T* existing = object->GetComponent<T>()) return existing;
        return object->AddComponent<T>();
    }
    // The same on the component's object.
    template <typename T>
    static T* AddMissingComponent(Engine::Component* component) {
        return component ? AddMissingComponent<T>(component->gameObject()) : nullptr;
    }

    // A direct child of that name, else the first match depth-first through
    // the children in order.
    static Engine::Transform* FindRecurse(Engine::Transform* parent, std::string_view name);

    // The child's index under parent, -1 when it is not a direct child.
    static int ChildIndex(const Engine::Transform* parent, const Engine::Transform* child);

    // Destroys every child object, last child first (freed at the frame end).
    static void ClearChildren(Engine::Transform* parent);

    // Turns obj so that its forward is `forward` and its up is as close to
    // `up` as forward allows: given a camera's up and forward, obj faces the
    // way the camera faces, a billboard. worldSpace false sets the rotation
    // relative to obj's parent instead. A zero forward leaves obj as it is.
    static void UpLookRotationByDir(Engine::Transform* obj, const glm::vec3& up, const glm::vec3& forward,
                                    bool worldSpace);
};

} // namespace Tallow
