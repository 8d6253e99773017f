/*
 * Turns a component's flags into hook calls and keeps the scene's per-frame lists and the objects'
 * counts in step with them. Enabling, disabling and activation of the object meet in RefreshLive,
 * which acts only when the result differs from mLive. AwakeIfNeeded has to come before it, since a
 * component not yet awoken is not live. Dropping or sleeping a callback takes the component off a
 * list without touching its liveness.
 */
#include "platform/scene/Component.h"

#include "platform/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>

namespace Engine {

const std::string& Component::name() const {
    static const std::string kNone;
    return mGameObject ? mGameObject->name() : kNone;
}

void Component::enabled(bool value) {
    if (mEnabled == value) return;
    mEnabled = value;
    RefreshLive();
}

bool Component::isActiveAndEnabled() const {
    return mEnabled && !mDestroyed && mGameObject && mGameObject->activeInHierarchy();
}

bool Component::IsDestroyed() const { return mDestroyed || (mGameObject && mGameObject->IsDestroyed()); }

std::string Component::TypeName() const {
    if (const ComponentType* type = ComponentRegistry::Find(std::type_index(typeid(*this)))) return type->name;
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free. On failure
    // the mangled name is returned instead.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(typeid(*this).name());
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!mGameObject || !mGameObject->activeInHierarchy() || IsDestroyed()) {
        Log::Warning("Routine not started on \"{}\": the object is inactive or destroyed", name());
        return {};
    }
    return mGameObject->scene()->routines().Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (!mGameObject || !handle) return;
    // A handle to a routine hosted by another component is ignored.
    if (handle.state()->mHost != this) return;
    mGameObject->scene()->routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (mGameObject) mGameObject->scene()->routines().StopAll(this);
}

// The base versions run only for a class without its own; the call does
// nothing, so the scene leaves the component out of that step from now on.
// A class's overrides never change, so this is decided once per component.
void Component::FixedUpdate() { DropCallback(kFixedUpdate); }
void Component::Update() { DropCallback(kUpdate); }
void Component::LateUpdate() { DropCallback(kLateUpdate); }

// Clears one bit: dropping Update turns 7 into 5. The object's count falls only when the last bit
// goes.
void Component::DropCallback(Callback callback) {
    if (!Wants(callback)) return;
    mCallbacks = static_cast<uint8_t>(mCallbacks & ~callback);
    if (mGameObject) mGameObject->scene()->MarkLiveLeaver(this);
    Recount();
}

void Component::SleepUpdate() {
    if (UpdateAsleep() || !Wants(kUpdate)) return;
    mAsleep = static_cast<uint8_t>(mAsleep | kUpdate);
    if (mGameObject) mGameObject->scene()->MarkLiveLeaver(this);
}

// A component that is not live or not started only loses the flag here; it is listed later, when
// it becomes live or starts.
void Component::WakeUpdate() {
    if (!UpdateAsleep()) return;
    mAsleep = static_cast<uint8_t>(mAsleep & ~kUpdate);
    if (mGameObject && mLive && mStarted) mGameObject->scene()->RelistWoken(this);
}

// Passes on changes only, so repeated calls cannot count a component twice.
void Component::Recount() {
    const bool counted = mLive && mStarted && mCallbacks != 0;
    if (counted == mCounted || !mGameObject) return;
    mCounted = counted;
    mGameObject->AddPerFrameCount(counted ? 1 : -1);
}

void Component::AwakeIfNeeded() {
    if (mAwoken || mDestroyed || !mGameObject || !mGameObject->activeInHierarchy()) return;
    // Set before the hook, so that an Awake which leads back here does not run twice.
    mAwoken = true;
    Awake();
}

void Component::RefreshLive() {
    const bool live = mAwoken && isActiveAndEnabled();
    if (live == mLive) return;
    // Stored before the hooks run: an OnEnable that disables its own component re-enters here,
    // sees a change and gets its OnDisable.
    mLive = live;
    // Coins and texts come and go by the dozen every second: the per-frame
    // lists take them in and drop them in place (a free rebuilds them).
    if (live && mStarted) mGameObject->scene()->QueueLiveInsert(this);
    if (!live && mStarted) mGameObject->scene()->MarkLiveLeaver(this);
    Recount();
    if (live) {
        if (!mStarted) mGameObject->scene()->QueueStart(this);
        OnEnable();
    } else {
        OnDisable();
    }
}

} // namespace Engine
