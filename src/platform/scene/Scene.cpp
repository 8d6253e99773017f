#include "platform/scene/Scene.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Time.h"

#include <algorithm>

namespace Engine {

namespace {

Scene* sCurrent = nullptr;
uint64_t sOrderStamps = 0;
// Counts the placements into any scene's Update list: the only change that
// list sees while its step runs. A step compares it after each call instead
// of reading the list's bounds again.
uint64_t sUpdatePlacements = 0;

} // namespace

Scene::Scene() = default;

// Checked again at call time: an earlier call of the same pass may have
// disabled or destroyed it. A destroyed object gets no further calls.
bool Scene::IsRunnable(const Component* c) {
    return c->mLive && !c->mDestroyed && !c->gameObject()->IsDestroyed() && !c->gameObject()->heldInHierarchy();
}

Scene::~Scene() {
    Clear();
    if (sCurrent == this) sCurrent = nullptr;
}

Scene& Scene::Current() {
    if (sCurrent) return *sCurrent;
    static Scene fallback;
    return fallback;
}

void Scene::SetCurrent(Scene* scene) { sCurrent = scene; }

uint64_t Scene::NextOrderStamp() { return ++sOrderStamps; }

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    if (parent && parent->mScene != this) return parent->mScene->CreateObject(std::move(name), parent);
    std::unique_ptr<GameObject> object(new GameObject(this, std::move(name), parent));
    GameObject* raw = object.get();
    (parent ? parent->mChildren : mRoots).push_back(std::move(object));
    raw->SiblingsChanged();
    return raw;
}

GameObject* Scene::GetRoot(int index) const {
    if (index < 0 || index >= static_cast<int>(mRoots.size())) return nullptr;
    return mRoots[static_cast<size_t>(index)].get();
}

GameObject* Scene::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    if (rootName.empty()) return nullptr;
    for (const auto& root : mRoots) {
        if (root->name() != rootName) continue;
        if (slash == std::string_view::npos) return root.get();
        if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->mDestroyed) return;
    if (object->mScene != this) {
        object->mScene->Destroy(object);
        return;
    }
    object->ForEachInTree([](GameObject& o) { o.mDestroyed = true; });
    mPendingDestroyObjects.push_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->mDestroyed || !component->mGameObject) return;
    if (component == component->mGameObject->transform()) {
        Log::Error("Destroy refused: the transform of \"{}\" goes only with its object", component->name());
        return;
    }
    if (component->mGameObject->mScene != this) {
        component->mGameObject->mScene->Destroy(component);
        return;
    }
    component->mDestroyed = true;
    mPendingDestroyComponents.push_back(component);
}

void Scene::DestroyImmediate(GameObject* object) {
    if (!object) return;
    if (mInFrame) {
        Destroy(object);
        return;
    }
    object->ForEachInTree([](GameObject& o) { o.mDestroyed = true; });
    std::vector<GameObject*> tops{object};
    DestroyTree(tops);
}

void Scene::ProcessDestroyed() {
    // Inside a frame only the frame's own last step may free objects.
    if (mInFrame && !mDestroyPhase) return;
    while (!mPendingDestroyComponents.empty() || !mPendingDestroyObjects.empty()) {
        std::vector<Component*> components;
        components.swap(mPendingDestroyComponents);
        for (Component* c : components) {
            GameObject* owner = c->mGameObject;
            if (owner->mDestroyed) continue; // goes with its object below
            c->RefreshLive();
            mRoutines.StopAll(c);
            if (c->mAwoken && !c->mDestroyCalled) {
                c->mDestroyCalled = true;
                c->OnDestroy();
            }
            std::erase(mPendingStart, c);
            auto it = std::find_if(owner->mComponents.begin(), owner->mComponents.end(),
                                   [c](const auto& p) { return p.get() == c; });
            if (it != owner->mComponents.end()) owner->mComponents.erase(it);
            MarkLiveStale();
        }
        std::vector<GameObject*> objects;
        objects.swap(mPendingDestroyObjects);
        std::vector<GameObject*> tops;
        for (GameObject* o : objects)
            if (!o->mParent || !o->mParent->mDestroyed) tops.push_back(o);
        DestroyTree(tops);
    }
}

void Scene::DestroyTree(std::vector<GameObject*>& tops) {
    // Every callback of the doomed trees runs while all of them are still
    // alive; only then is memory freed.
    for (GameObject* top : tops) {
        top->ForEachInTree([this](GameObject& o) {
            o.mDestroyed = true;
            o.mDying = true;
            for (size_t i = 1; i < o.mComponents.size(); ++i) {
                Component* c = o.mComponents[i].get();
                c->mDestroyed = true;
                c->RefreshLive();
                mRoutines.StopAll(c);
            }
        });
    }
    for (GameObject* top : tops) {
        top->ForEachInTree([](GameObject& o) {
            o.mDying = true;
            for (size_t i = 1; i < o.mComponents.size(); ++i) {
                Component* c = o.mComponents[i].get();
                c->mDestroyed = true;
                if (c->mAwoken && !c->mDestroyCalled) {
                    c->mDestroyCalled = true;
                    c->OnDestroy();
                }
            }
        });
    }
    // Forget every pointer into the doomed trees before they go.
    std::erase_if(mPendingStart, [](Component* c) { return c->mGameObject->mDying; });
    std::erase_if(mPendingDestroyComponents, [](Component* c) { return c->mGameObject->mDying; });
    std::erase_if(mPendingDestroyObjects, [](GameObject* o) { return o->mDying; });
    for (GameObject* top : tops) {
        // A routine may still be running on one of these components (a frame
        // cleared from inside a routine); detach it so it never touches them.
        top->ForEachInTree([this](GameObject& o) {
            for (size_t i = 1; i < o.mComponents.size(); ++i) mRoutines.StopAll(o.mComponents[i].get());
        });
        auto& list = top->SiblingList();
        auto it = std::find_if(list.begin(), list.end(), [top](const auto& p) { return p.get() == top; });
        if (it != list.end()) {
            top->SiblingsChanged();
            list.erase(it);
        }
    }
    MarkLiveStale();
    tops.clear();
}

void Scene::Clear() {
    mRoutines.StopEverything();
    if (mInFrame) {
        for (const auto& root : mRoots) Destroy(root.get());
        return;
    }
    // Callbacks may create new roots; give them a few rounds, then free the rest silently.
    for (int round = 0; round < 4 && !mRoots.empty(); ++round) {
        std::vector<GameObject*> tops;
        for (const auto& root : mRoots) {
            root->ForEachInTree([](GameObject& o) { o.mDestroyed = true; });
            tops.push_back(root.get());
        }
        DestroyTree(tops);
        mRoutines.StopEverything();
    }
    mRoots.clear();
    mRootsStamp = NextOrderStamp();
    MarkLiveStale();
    mPendingStart.clear();
    mPendingDestroyComponents.clear();
    mPendingDestroyObjects.clear();
}

void Scene::QueueStart(Component* component) {
    if (component->mStartQueued) return;
    component->mStartQueued = true;
    mPendingStart.push_back(component);
}

namespace {

int Depth(const GameObject* o) {
    int depth = 0;
    for (o = o->parent(); o; o = o->parent()) ++depth;
    return depth;
}

int ComponentIndex(const Component* c) {
    const GameObject* o = c->gameObject();
    for (int i = 0; i < o->componentCount(); ++i)
        if (o->GetComponentAt(i) == c) return i;
    return -1;
}

// Whether a comes before b in the order the lists keep: roots in order,
// each object's components before its children, depth-first. The depths are
// the objects' own, passed in so that a search for one component's place
// counts its ancestors once.
bool Precedes(const Component* a, int depthA, const Component* b, int depthB) {
    const GameObject* x = a->gameObject();
    const GameObject* y = b->gameObject();
    if (x == y) return ComponentIndex(a) < ComponentIndex(b);
    // Bring both to the same depth: meeting the other object on the way up
    // means it is an ancestor, whose components come first.
    for (; depthA > depthB; --depthA) {
        x = x->parent();
        if (x == y) return false;
    }
    for (; depthB > depthA; --depthB) {
        y = y->parent();
        if (y == x) return true;
    }
    // Then up together to the two ancestors that are siblings.
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    return x->SiblingOrder() < y->SiblingOrder();
}

std::vector<Component*>::iterator PlaceOf(std::vector<Component*>& list, const Component* c, int depth) {
    return std::partition_point(list.begin(), list.end(), [&](const Component* listed) {
        return Precedes(listed, Depth(listed->gameObject()), c, depth);
    });
}

} // namespace

void Scene::PlaceInUpdateList(Component* c, int depth) {
    const auto at = PlaceOf(mLive.update, c, depth);
    const size_t index = static_cast<size_t>(at - mLive.update.begin());
    mLive.update.insert(at, c);
    ++sUpdatePlacements;
    c->mUpdateListed = mLiveEpoch;
    // Placed before the entry being called, its turn has passed this step.
    if (mInUpdateStep && index <= mUpdateCursor) ++mUpdateCursor;
}

void Scene::RelistWoken(Component* c) {
    // Stale lists are rebuilt before the next step and take it in then; one
    // not yet dropped since it fell asleep simply stays; one that went live
    // since the step began waits for the next, like every newcomer.
    if (mLiveStale || c->mUpdateListed == mLiveEpoch || c->mQueuedRound == mInsertRound) return;
    if (!c->gameObject()->mActiveInHierarchy || !c->Wants(Component::kUpdate)) return;
    PlaceInUpdateList(c, Depth(c->gameObject()));
}

void Scene::ApplyLiveInserts() {
    std::sort(mLiveInserts.begin(), mLiveInserts.end());
    mLiveInserts.erase(std::unique(mLiveInserts.begin(), mLiveInserts.end()), mLiveInserts.end());
    // A mark on the component instead of a search of the queue for every
    // listed entry: the lists hold hundreds, the queue a few.
    for (Component* c : mLiveInserts) c->mInsertPending = true;
    auto pending = [](const Component* c) { return c->mInsertPending; };
    // Dark entries go, and so do listed ones about to be placed again: they
    // may have moved while dark, which reorders nothing that was running.
    // Only a component that went dark or was queued while it may be listed
    // leaves anything to take out; new ones (a coin from the pool, a text
    // rising) do not, and then the lists are not walked at all.
    if (mLiveRemovals) {
        const std::pair<std::vector<Component*>*, Component::Callback> lists[] = {
            {&mLive.fixed, Component::kFixedUpdate}, {&mLive.update, Component::kUpdate}, {&mLive.late, Component::kLateUpdate}};
        auto leaves = [&](const Component* c, Component::Callback callback) {
            return !c->mLive || !c->Wants(callback) || pending(c);
        };
        // Only a component that went dark, fell asleep, dropped a call or is
        // queued to be placed again can leave. A few of them are looked up
        // one by one (and one the Update list does not hold is not looked
        // for there); many, after a whole subtree changed, are swept.
        constexpr size_t kLookUpsAtMost = 8;
        mLiveLeavers.insert(mLiveLeavers.end(), mLiveInserts.begin(), mLiveInserts.end());
        std::sort(mLiveLeavers.begin(), mLiveLeavers.end());
        mLiveLeavers.erase(std::unique(mLiveLeavers.begin(), mLiveLeavers.end()), mLiveLeavers.end());
        for (const auto& entry : lists) {
            std::vector<Component*>& list = *entry.first;
            const Component::Callback callback = entry.second;
            const bool update = callback == Component::kUpdate;
            if (mLiveLeavers.size() > kLookUpsAtMost) {
                std::erase_if(list, [&](Component* c) {
                    if (!leaves(c, callback)) return false;
                    if (update) c->mUpdateListed = 0;
                    return true;
                });
                continue;
            }
            for (Component* c : mLiveLeavers) {
                if (!leaves(c, callback) || (update && c->mUpdateListed != mLiveEpoch)) continue;
                const auto at = std::find(list.begin(), list.end(), c);
                if (at == list.end()) continue;
                list.erase(at);
                if (update) c->mUpdateListed = 0;
            }
        }
        mLiveLeavers.clear();
        mLiveRemovals = false;
    }
    for (Component* c : mLiveInserts) {
        if (!c->mLive || !c->mStarted || !c->gameObject()->mActiveInHierarchy) continue;
        const int depth = Depth(c->gameObject());
        if (c->Wants(Component::kFixedUpdate)) mLive.fixed.insert(PlaceOf(mLive.fixed, c, depth), c);
        // A component woken since it was queued is there already.
        if (c->Wants(Component::kUpdate) && c->mUpdateListed != mLiveEpoch) PlaceInUpdateList(c, depth);
        if (c->Wants(Component::kLateUpdate)) mLive.late.insert(PlaceOf(mLive.late, c, depth), c);
    }
    for (Component* c : mLiveInserts) c->mInsertPending = false;
    mLiveInserts.clear();
    ++mInsertRound;
}

const Scene::LiveLists& Scene::LiveComponents() {
    if (!mLiveStale) {
        // Leavers go with the next inserts, not before: one dark that comes
        // back live in the middle of a step is still called in its old place.
        if (!mLiveInserts.empty()) ApplyLiveInserts();
        return mLive;
    }
    mLiveStale = false;
    mLiveRemovals = false;
    ++mLiveEpoch;
    mLiveInserts.clear();
    ++mInsertRound;
    mLiveLeavers.clear();
    mLive.fixed.clear();
    mLive.update.clear();
    mLive.late.clear();
    struct Walk {
        static void Visit(const GameObject& o, LiveLists& out, uint32_t epoch) {
            if (!o.mActiveInHierarchy || o.mPerFrameBelow == 0) return;
            for (size_t i = 1; i < o.mComponents.size(); ++i) {
                Component* c = o.mComponents[i].get();
                if (!c->mLive || !c->mStarted) continue;
                if (c->Wants(Component::kFixedUpdate)) out.fixed.push_back(c);
                if (c->Wants(Component::kUpdate)) {
                    out.update.push_back(c);
                    c->mUpdateListed = epoch;
                }
                if (c->Wants(Component::kLateUpdate)) out.late.push_back(c);
            }
            for (const auto& child : o.mChildren) Visit(*child, out, epoch);
        }
    };
    for (const auto& root : mRoots) Walk::Visit(*root, mLive, mLiveEpoch);
    return mLive;
}

int Scene::AddFixedStepHook(std::function<void()> hook) {
    const int token = mNextHookToken++;
    mFixedHooks.push_back({token, std::move(hook)});
    return token;
}

void Scene::RemoveFixedStepHook(int token) {
    // Cleared rather than erased: the hook list may be running right now.
    for (auto& h : mFixedHooks)
        if (h.token == token) h.call = nullptr;
}

void Scene::RunFixedSteps() {
    std::erase_if(mFixedHooks, [](const Hook& h) { return !h.call; });
    const double step = Time::fixedDeltaTime();
    if (step <= 0.0) return;
    mFixedAccumulator += Time::deltaTime();
    int steps = 0;
    while (mFixedAccumulator >= step && steps < kMaxFixedStepsPerFrame) {
        // A call may make the list stale, but only the next step rebuilds
        // it: nothing changes it while it runs.
        const std::vector<Component*>& live = LiveComponents().fixed;
        Component* const* const entries = live.data();
        const size_t count = live.size();
        for (size_t i = 0; i < count; ++i)
            if (IsRunnable(entries[i])) entries[i]->FixedUpdate();
        for (size_t i = 0; i < mFixedHooks.size(); ++i)
            if (mFixedHooks[i].call) mFixedHooks[i].call();
        mFixedAccumulator -= step;
        ++steps;
    }
    if (mFixedAccumulator >= step) mFixedAccumulator = 0.0;
}

void Scene::RunStarts() {
    // Components added by a Start also start before anybody's Update.
    while (!mPendingStart.empty()) {
        std::vector<Component*> batch;
        batch.swap(mPendingStart);
        for (Component* c : batch) {
            c->mStartQueued = false;
            if (c->mStarted || !c->mLive) continue; // queued again when enabled
            c->mStarted = true;
            QueueLiveInsert(c);
            c->Recount();
            c->Start();
        }
    }
}

void Scene::RunFrame() {
    if (mInFrame) {
        Log::Error("Scene::RunFrame called from inside a frame; ignored");
        return;
    }
    mInFrame = true;
    RunFixedSteps();
    RunStarts();
    {
        // By the cursor: a component woken by an earlier call is placed into
        // this very list (RelistWoken).
        const std::vector<Component*>& live = LiveComponents().update;
        mInUpdateStep = true;
        uint64_t placements = sUpdatePlacements;
        Component* const* entries = live.data();
        size_t count = live.size();
        for (mUpdateCursor = 0; mUpdateCursor < count; ++mUpdateCursor) {
            Component* c = entries[mUpdateCursor];
            if (!IsRunnable(c)) continue;
            c->Update();
            if (sUpdatePlacements != placements) {
                placements = sUpdatePlacements;
                entries = live.data();
                count = live.size();
            }
        }
        mInUpdateStep = false;
    }
    mRoutines.ResumeAfterUpdate();
    {
        // As the fixed step's list, unchanged while it runs.
        const std::vector<Component*>& live = LiveComponents().late;
        Component* const* const entries = live.data();
        const size_t count = live.size();
        for (size_t i = 0; i < count; ++i)
            if (IsRunnable(entries[i])) entries[i]->LateUpdate();
    }
    mRoutines.ResumeEndOfFrame();
    mDestroyPhase = true;
    ProcessDestroyed();
    mDestroyPhase = false;
    mInFrame = false;
}

void Scene::Tick(float realDelta) {
    Time::BeginFrame(realDelta);
    Clock::Advance(realDelta);
    RunFrame();
}

void Destroy(GameObject* object) {
    if (object) object->scene()->Destroy(object);
}

void Destroy(Component* component) {
    if (component && component->gameObject()) component->gameObject()->scene()->Destroy(component);
}

} // namespace Engine
