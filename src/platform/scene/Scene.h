#pragma once

#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Owns the root objects and runs the frame. One engine frame, after the loop
// has called Time::BeginFrame and Clock::Advance (Tick does all three):
//   1. fixed steps of Time::fixedDeltaTime() from the accumulated scaled
//      delta: FixedUpdate of every component, then the fixed-step hooks
//      (physics registers there);
//   2. Start of components that have not started;
//   3. Update, in hierarchy order (roots in order, depth-first);
//   4. routines waiting for a frame, a time or a condition;
//   5. LateUpdate, same order;
//   6. routines waiting for the end of the frame;
//   7. destroys requested during the frame.
// Steps 1, 3 and 5 each take the live, started components in hierarchy
// order as they stand when the step begins; a component that stops being
// live before its turn is skipped. Those lists are kept between frames and
// rebuilt only after something that reorders them (a move or reorder of
// objects with listed components, a free), so a quiet frame does not walk
// the tree. A component going live or starting is inserted at its place in
// hierarchy order before the next step; one that goes dark is dropped then.
// A component whose class does not override a step's call is left out of
// that step's list once its first call showed it.
class Scene {
public:
    // At most this many fixed steps per frame; a longer frame drops the rest
    // of its time instead of spiralling.
    static constexpr int kMaxFixedStepsPerFrame = 16;

    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // The scene new root objects go to. A process-wide default until set.
    static Scene& Current();
    static void SetCurrent(Scene* scene);

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);

    int rootCount() const { return static_cast<int>(mRoots.size()); }
    GameObject* GetRoot(int index) const;
    // By path from the roots: "Root/BG/btnYes".
    GameObject* Find(std::string_view path) const;

    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& root : mRoots)
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& root : mRoots) {
            auto part = root->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }

    // Deferred to the frame end: the object (and its subtree) is marked at
    // once and freed after the frame's last routines.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Frees now. Inside a frame it falls back to Destroy, because the frame
    // may still hold pointers to the object.
    void DestroyImmediate(GameObject* object);
    // Frees what Destroy marked; the frame does this itself.
    void ProcessDestroyed();
    // Stops every routine and frees every object (with their OnDisable and
    // OnDestroy calls).
    void Clear();

    void RunFrame();
    // Time::BeginFrame(realDelta), Clock::Advance(realDelta), RunFrame().
    void Tick(float realDelta);
    bool InFrame() const { return mInFrame; }

    // Returns a token for RemoveFixedStepHook.
    int AddFixedStepHook(std::function<void()> hook);
    void RemoveFixedStepHook(int token);

    RoutineScheduler& routines() { return mRoutines; }

    // A stamp never handed out before in this process, for the sibling
    // lists' change marks.
    static uint64_t NextOrderStamp();

private:
    friend class GameObject;
    friend class Component;

    static bool IsRunnable(const Component* component);
    void QueueStart(Component* component);
    // The live, started components in hierarchy order that take part in the
    // fixed step, Update and LateUpdate; rebuilt when stale.
    struct LiveLists {
        std::vector<Component*> fixed;
        std::vector<Component*> update;
        std::vector<Component*> late;
    };
    const LiveLists& LiveComponents();
    void MarkLiveStale() { mLiveStale = true; }
    void MarkLiveRemovals() { mLiveRemovals = true; }
    // A listed component that may have to leave a list: only the few such
    // are looked for, instead of every entry being asked.
    void MarkLiveLeaver(Component* component) {
        mLiveRemovals = true;
        if (!mLiveStale) mLiveLeavers.push_back(component);
    }
    // A component that went live or started: placed into the lists before
    // the next step instead of rebuilding them.
    void QueueLiveInsert(Component* component) {
        if (mLiveStale) return;
        mLiveInserts.push_back(component);
        component->mQueuedRound = mInsertRound;
    }
    void ApplyLiveInserts();
    // Into the Update list at its place at once (Component::WakeUpdate).
    void RelistWoken(Component* component);
    void PlaceInUpdateList(Component* component, int depth);
    void RunFixedSteps();
    void RunStarts();
    void DestroyTree(std::vector<GameObject*>& tops);
    static void ReleaseTree(GameObject& object);

    std::vector<std::unique_ptr<GameObject>> mRoots;
    uint64_t mRootsStamp = 0; // as GameObject::mChildrenStamp
    RoutineScheduler mRoutines;
    std::vector<Component*> mPendingStart;
    std::vector<GameObject*> mPendingDestroyObjects;
    std::vector<Component*> mPendingDestroyComponents;
    LiveLists mLive;
    bool mLiveStale = true;
    // Pointers only while the lists are not stale: every free marks them so.
    std::vector<Component*> mLiveInserts;
    // Some listed entry may have to go before the next inserts: a component
    // went dark or dropped a call, or a listed one was queued to be placed
    // again after a move.
    bool mLiveRemovals = false;
    // Those that may have to leave (MarkLiveLeaver); with the queued inserts
    // they are all that can. Pointers only while the lists are not stale.
    std::vector<Component*> mLiveLeavers;
    // Counts the list rebuilds: a component knows it is in the Update list
    // by the generation it was placed in.
    uint32_t mLiveEpoch = 0;
    // Counts the rounds of queued inserts placed: a component knows it waits
    // in mLiveInserts by the round it was queued in.
    uint32_t mInsertRound = 1;
    // While the Update step runs: the entry being called. A component woken
    // then is placed before or after it, and so called this step or not.
    bool mInUpdateStep = false;
    size_t mUpdateCursor = 0;
    struct Hook {
        int token;
        std::function<void()> call;
    };
    std::vector<Hook> mFixedHooks;
    int mNextHookToken = 1;
    double mFixedAccumulator = 0.0;
    bool mInFrame = false;
    bool mDestroyPhase = false;
};

// Shorthands for the object's own scene.
void Destroy(GameObject* object);
void Destroy(Component* component);

} // namespace Engine
