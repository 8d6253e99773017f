#pragma once

namespace Engine {

class GameObject;

// Deep copies of live objects. Every registered component is recreated and
// its declared fields copied one by one; references into the copied tree are
// pointed at the copy, references outside it are kept. Components of types
// that are not registered cannot be recreated and are left out (logged once
// per type).
class ObjectCloner {
public:
    // The copy keeps the source's names, flags and local placement, now
    // relative to parent (in parent's scene, or a root of the source's scene).
    // Fields are set before any Awake runs.
    static GameObject* Clone(const GameObject& source, GameObject* parent);
};

} // namespace Engine
