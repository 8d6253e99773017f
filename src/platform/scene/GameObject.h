#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

class Scene;

// A node of the scene: a name, an active flag, a layer, a tag, a transform and
// components, and children in order. Created through Scene::CreateObject or
// GameObject::Create; owned by its parent (or by the scene for a root) and
// freed at the frame end after Destroy. Pointers handed out are non-owning.
class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    // In the parent's scene, or in Scene::Current() for a root.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);

    const std::string& name() const { return mName; }
    void name(std::string value) { mName = std::move(value); }
    int layer() const { return mLayer; }
    void layer(int value) { mLayer = value; }
    const std::string& tag() const { return mTag; }
    void tag(std::string value) { mTag = std::move(value); }
    bool CompareTag(std::string_view tag) const { return mTag == tag; }

    bool activeSelf() const { return mActiveSelf; }
    // True when this object and all its parents are active.
    bool activeInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool value);

    // A held subtree stands still without being switched off: its components
    // get no fixed step, Update or LateUpdate, its routines wait (a wait in
    // seconds counts none of the held time), its tweens and kinematic bodies
    // do not move. Nothing is disabled or stopped, so letting go resumes
    // everything where it stood.
    bool heldSelf() const { return mHeldSelf; }
    // True when this object or one of its parents is held.
    bool heldInHierarchy() const { return mHeldInHierarchy; }
    void SetHeld(bool value);

    Transform* transform() const { return mTransform; }
    Scene* scene() const { return mScene; }
    // Marked by Destroy (itself or an ancestor); freed at the frame end.
    bool IsDestroyed() const { return mDestroyed; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
        static_assert(!std::is_same_v<T, Transform>, "every object already has its transform");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    // By registered type name; null (and an error line) when unknown.
    Component* AddComponent(std::string_view typeName);

    // The component as a T, or null. A final class has no subclasses, so
    // its exact type decides: far cheaper than a dynamic_cast, which the
    // per-frame lookups of buttons and colliders spent most of their time in.
    // The type records are compared by address: every component class lives
    // in this one executable (nothing is loaded at run time), so each has
    // exactly one, and a comparison by name would cost a string compare for
    // every component that is not a T.
    template <typename T>
    static T* As(Component* c) {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>)
            return &typeid(*c) == &typeid(T) ? static_cast<T*>(c) : nullptr;
        else
            return dynamic_cast<T*>(c);
    }
    template <typename T>
    T* GetComponent() const {
        // Most lookups ask an object for a kind it does not have (a canvas
        // group on every ancestor of every button, each frame): the kinds
        // it ever held answer that without walking its components.
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>)
            if ((mKindsHeld & KindBit(typeid(T))) == 0) return nullptr;
        for (const auto& c : mComponents)
            if (auto* t = As<T>(c.get()); t && !c->mDestroyed) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : mComponents)
            if (auto* t = As<T>(c.get()); t && !c->mDestroyed) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth-first; inactive objects
    // only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !mActiveInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : mChildren)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->mParent)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    int componentCount() const { return static_cast<int>(mComponents.size()); }
    // Index 0 is the transform.
    Component* GetComponentAt(int index) const {
        if (index < 0 || index >= static_cast<int>(mComponents.size())) return nullptr;
        return mComponents[static_cast<size_t>(index)].get();
    }

    GameObject* parent() const { return mParent; }
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(mChildren.size()); }
    GameObject* GetChild(int index) const {
        if (index < 0 || index >= static_cast<int>(mChildren.size())) return nullptr;
        return mChildren[static_cast<size_t>(index)].get();
    }
    // A direct child by name (the first of that name).
    GameObject* FindChild(std::string_view name) const;
    // A descendant by relative path "A/B/C".
    GameObject* Find(std::string_view path) const;
    // The first descendant of that name, depth-first in child order.
    GameObject* FindRecursive(std::string_view name) const;
    int GetSiblingIndex() const;
    // The same place, in O(1) while the sibling list is unchanged; after a
    // change the whole list is numbered again, once.
    size_t SiblingOrder() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsDescendantOf(const GameObject* ancestor) const;

    // Depth-first, this object first.
    template <typename F>
    void ForEachInTree(F&& visit) {
        visit(*this);
        for (size_t i = 0; i < mChildren.size(); ++i) mChildren[i]->ForEachInTree(visit);
    }

private:
    friend class Scene;
    friend class Component;
    friend class Transform;

    GameObject(Scene* scene, std::string name, GameObject* parent);

    void Attach(std::unique_ptr<Component> component);
    // Adds to the per-frame count of this object and of its ancestors.
    void AddPerFrameCount(int delta);
    // After a move: the scene places this subtree's listed components again.
    void QueueListedForInsert();
    void RefreshActiveInHierarchy();
    void RefreshHeldInHierarchy();
    std::vector<std::unique_ptr<GameObject>>& SiblingList() const;
    // To be called after every change of the list this object stands in
    // (before its parent changes for the list it leaves, after for the one
    // it joins): the cached sibling places of that list are then stale.
    void SiblingsChanged();
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !mActiveInHierarchy) return;
        for (const auto& c : mComponents)
            if (auto* t = As<T>(c.get()); t && !c->mDestroyed) out.push_back(t);
        for (const auto& child : mChildren) child->CollectInChildren(out, includeInactive);
    }

    Scene* mScene;
    GameObject* mParent;
    std::string mName;
    std::string mTag = "Untagged";
    int mLayer = 0;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = false;
    bool mHeldSelf = false;
    bool mHeldInHierarchy = false;
    bool mDestroyed = false;
    // Set while its tree is being freed.
    bool mDying = false;
    Transform* mTransform = nullptr;
    // Components in this subtree that the scene calls every frame, so that
    // its walk skips the subtrees without any.
    int mPerFrameBelow = 0;
    std::vector<std::unique_ptr<Component>> mComponents;
    // One bit per kind of component this object ever held (a kind's bit from
    // its type record's address, shared by a few kinds): a clear bit means
    // no component of that kind; a set one only that it may have one. Bits
    // stay set when a component goes, which costs nothing but a walk.
    uint64_t mKindsHeld = 0;
    static uint64_t KindBit(const std::type_info& type) {
        const auto address = reinterpret_cast<std::uintptr_t>(&type);
        return uint64_t{1} << ((address >> 4) & 63u);
    }
    std::vector<std::unique_ptr<GameObject>> mChildren;
    // A stamp of mChildren, new (never reused, process-wide) at each change.
    uint64_t mChildrenStamp = 0;
    // This object's place in its sibling list as of that list's stamp.
    mutable size_t mSiblingOrder = 0;
    mutable uint64_t mSiblingStamp = 0;
};

} // namespace Engine
