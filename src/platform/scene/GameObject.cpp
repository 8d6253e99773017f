/*
 * Keeps the object tree and the state that flows through it. Active and held flags are cached per
 * object and pushed down to the children when they change, while counts of per-frame components
 * are added up towards the root. Changes to the tree stamp the sibling list and, if something in
 * the subtree runs every frame, queue its components to be placed again. Activation drives the
 * components' Awake, OnEnable and OnDisable, and deactivation also stops their routines.
 */
#include "platform/scene/GameObject.h"

#include "platform/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"

#include <algorithm>

namespace Engine {

// The transform is wired by hand rather than through Attach and takes index 0, which is why the
// component loops here start at 1. The inherited flags are copied from the parent, but the new
// object is not added to the parent's child list here.
GameObject::GameObject(Scene* scene, std::string name, GameObject* parent)
    : mScene(scene), mParent(parent), mName(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    mTransform = transform.get();
    mTransform->mGameObject = this;
    mTransform->mTransform = mTransform;
    // The transform takes no part in the per-frame calls.
    mTransform->mAwoken = true;
    mTransform->mStarted = true;
    mKindsHeld = KindBit(typeid(*mTransform));
    mComponents.push_back(std::move(transform));
    mActiveInHierarchy = parent ? parent->mActiveInHierarchy : true;
    mHeldInHierarchy = parent && parent->mHeldInHierarchy;
}

GameObject::~GameObject() {
    // Gives back this object's share of the scheduler's count, which would otherwise stay above
    // zero and keep the held checks running.
    if (mHeldSelf) mScene->routines().HeldObjectsChanged(-1);
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    Scene& scene = parent ? *parent->scene() : Scene::Current();
    return scene.CreateObject(std::move(name), parent);
}

void GameObject::SetActive(bool value) {
    if (mActiveSelf == value) return;
    mActiveSelf = value;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const bool want = mActiveSelf && (mParent ? mParent->mActiveInHierarchy : true);
    // Children derive from this flag, so an unchanged flag means an unchanged subtree.
    if (want == mActiveInHierarchy) return;
    mActiveInHierarchy = want;
    // The per-frame lists follow the components' own liveness below.
    // Index loops: a callback may add components or children; those set
    // themselves up on creation and are skipped here by the idempotent checks.
    for (size_t i = 1; i < mComponents.size(); ++i) {
        Component* c = mComponents[i].get();
        // Comes before RefreshLive, which treats a component as live only once it is awoken. On
        // deactivation this is skipped, and OnDisable runs before the routines are stopped.
        if (want) c->AwakeIfNeeded();
        c->RefreshLive();
        // Needed as a step of its own, because losing liveness alone does not stop a component's
        // routines.
        if (!want) mScene->routines().StopAll(c);
    }
    for (size_t i = 0; i < mChildren.size(); ++i) mChildren[i]->RefreshActiveInHierarchy();
}

void GameObject::SetHeld(bool value) {
    if (mHeldSelf == value) return;
    mHeldSelf = value;
    // Counts objects held by themselves, not those that inherit it, so holding a parent of ten
    // children adds 1.
    mScene->routines().HeldObjectsChanged(value ? 1 : -1);
    RefreshHeldInHierarchy();
}

void GameObject::RefreshHeldInHierarchy() {
    // Releasing an object under a held parent leaves the flag set, and the walk ends there.
    const bool want = mHeldSelf || (mParent && mParent->mHeldInHierarchy);
    if (want == mHeldInHierarchy) return;
    mHeldInHierarchy = want;
    for (size_t i = 0; i < mChildren.size(); ++i) mChildren[i]->RefreshHeldInHierarchy();
}

// The back pointers and the list entry are set before Awake can run, so the hook can already use
// its object and transform.
void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->mGameObject = this;
    c->mTransform = mTransform;
    mKindsHeld |= KindBit(typeid(*c));
    mComponents.push_back(std::move(component));
    if (!mActiveInHierarchy) return; // Awake waits for the first activation
    c->AwakeIfNeeded();
    c->RefreshLive();
}

void GameObject::QueueListedForInsert() {
    mScene->MarkLiveRemovals();
    ForEachInTree([this](GameObject& o) {
        // Leaves out this object only. The count includes everything below it, so a zero means its
        // descendants have nothing to queue either.
        if (o.mPerFrameBelow == 0) return;
        for (size_t i = 1; i < o.mComponents.size(); ++i) {
            Component* c = o.mComponents[i].get();
            if (c->mLive && c->mStarted) mScene->QueueLiveInsert(c);
        }
    });
}

// Starts with the object itself: a component two levels below a root adds 1 to its own object, to
// the parent and to the root.
void GameObject::AddPerFrameCount(int delta) {
    for (GameObject* o = this; o; o = o->mParent) o->mPerFrameBelow += delta;
}

Component* GameObject::AddComponent(std::string_view typeName) { return ComponentRegistry::Create(typeName, *this); }

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() const {
    return mParent ? mParent->mChildren : mScene->mRoots;
}

void GameObject::SiblingsChanged() {
    (mParent ? mParent->mChildrenStamp : mScene->mRootsStamp) = Scene::NextOrderStamp();
}

// Numbers the whole sibling list in one pass when the stamp is out of date; siblings asked
// afterwards find their order ready. Each change to a list's order must therefore go through
// SiblingsChanged.
size_t GameObject::SiblingOrder() const {
    const uint64_t stamp = mParent ? mParent->mChildrenStamp : mScene->mRootsStamp;
    if (mSiblingStamp != stamp) {
        const auto& list = SiblingList();
        for (size_t i = 0; i < list.size(); ++i) {
            list[i]->mSiblingOrder = i;
            list[i]->mSiblingStamp = stamp;
        }
    }
    return mSiblingOrder;
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& c : mChildren)
        if (c->mName == name) return c.get();
    return nullptr;
}

// Walks one child name per segment. Empty segments are skipped, so "a//b" and "a/b/" both reach b,
// while an empty path or one of slashes only gives null rather than this object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        if (!segment.empty()) {
            at = at->FindChild(segment);
            if (!at) return nullptr;
        }
        start = end + 1;
    }
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

// Depth first: a match below the first child is found before a second child of that name.
GameObject* GameObject::FindRecursive(std::string_view name) const {
    for (const auto& c : mChildren) {
        if (c->mName == name) return c.get();
        if (GameObject* found = c->FindRecursive(name)) return found;
    }
    return nullptr;
}

int GameObject::GetSiblingIndex() const {
    const auto& list = SiblingList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    const int from = GetSiblingIndex();
    if (from < 0) return;
    // A found index means the list is not empty, so the upper bound is at least 0.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    // Shifts the siblings between the two places by one. With A B C D, moving A to 2 gives B C A
    // D, and moving D to 1 gives A D B C.
    if (from < to) std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + to + 1);
    else if (to < from) std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
    if (from != to) SiblingsChanged();
    // Only the order of what runs every frame matters to the lists.
    if (from != to && mPerFrameBelow > 0) QueueListedForInsert();
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1); }

bool GameObject::IsDescendantOf(const GameObject* ancestor) const {
    for (const GameObject* p = mParent; p; p = p->mParent)
        if (p == ancestor) return true;
    return false;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == mParent) return;
    // Either case would make a cycle, and the walks along mParent would not end.
    if (newParent == this || (newParent && newParent->IsDescendantOf(this))) {
        Log::Error("SetParent refused: \"{}\" cannot become a child of itself or of its descendant", mName);
        return;
    }
    if (newParent && newParent->mScene != mScene) {
        Log::Error("SetParent refused: \"{}\" and \"{}\" belong to different scenes", mName, newParent->mName);
        return;
    }
    glm::vec3 worldPos;
    glm::quat worldRot;
    // Read while the old parent is still linked, since the local values are relative to it.
    mTransform->WorldPlacement(worldPos, worldRot);
    const glm::vec3 worldScale = mTransform->lossyScale();

    auto& from = SiblingList();
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    // Ownership is taken out before the erase; erasing the entry while it still owned the object
    // would destroy it.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    // Stamps the old parent's list, so it has to run before mParent changes. The second call
    // stamps the new one.
    SiblingsChanged();
    // The old ancestors lose the subtree's count and the new ones gain it below. The object's own
    // count stays the same, so both calls start at the parent.
    if (mParent) mParent->AddPerFrameCount(-mPerFrameBelow);
    auto& to = newParent ? newParent->mChildren : mScene->mRoots;
    to.push_back(std::move(self));
    mParent = newParent;
    SiblingsChanged();
    if (mParent) mParent->AddPerFrameCount(mPerFrameBelow);
    // A subtree with nothing that runs every frame (a pooled object, idle
    // and inactive) moves nothing in the lists; one that has (a coin landing
    // in the car) is placed again where it now stands.
    if (mPerFrameBelow > 0) QueueListedForInsert();

    if (worldPositionStays && newParent) {
        Transform* p = newParent->mTransform;
        const glm::vec3 parentScale = p->lossyScale();
        glm::vec3 local = mTransform->mLocalScale;
        // Divides per axis: a world scale of 6 under a parent scale of 2 becomes 3. An axis where
        // the parent's scale is 0 keeps its local value.
        for (int i = 0; i < 3; ++i)
            if (parentScale[i] != 0.0f) local[i] = worldScale[i] / parentScale[i];
        mTransform->mLocalPosition = p->InverseTransformPoint(worldPos);
        mTransform->mLocalRotation = glm::normalize(glm::inverse(p->rotation()) * worldRot);
        mTransform->mLocalScale = local;
    } else if (worldPositionStays) {
        // Without a parent, local and world values are the same.
        mTransform->mLocalPosition = worldPos;
        mTransform->mLocalRotation = worldRot;
        mTransform->mLocalScale = worldScale;
    }
    // Force the subtree dirty regardless of its current flags.
    mTransform->mDirty = false;
    mTransform->MarkDirty();
    // Last, because it can run component hooks, which then see the object in its new place.
    RefreshActiveInHierarchy();
    RefreshHeldInHierarchy();
}

} // namespace Engine
