#include "platform/physics/PhysicsWorld.h"

#include "platform/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <map>

namespace Engine {

namespace {

std::map<Scene*, PhysicsWorld*>& Worlds() {
    static std::map<Scene*, PhysicsWorld*> worlds;
    return worlds;
}

} // namespace

bool PhysicsWorld::IsCallable(const Component& c, const GameObject& object) {
    // Not destroyed, enabled, on an object active in the hierarchy.
    return !c.mDestroyed && c.mEnabled && object.activeInHierarchy();
}

PhysicsWorld& PhysicsWorld::EnsureIn(Scene& scene) {
    auto& worlds = Worlds();
    auto it = worlds.find(&scene);
    if (it != worlds.end() && !it->second->IsDestroyed()) return *it->second;
    GameObject* host = scene.CreateObject(kObjectName);
    auto* world = host->AddComponent<PhysicsWorld>();
    world->mScene = &scene;
    worlds[&scene] = world;
    // OnEnable ran inside AddComponent, before the scene was known.
    if (world->isActiveAndEnabled()) world->OnEnable();
    return *world;
}

void PhysicsWorld::OnEnable() {
    if (mScene && mHook == 0) mHook = mScene->AddFixedStepHook([this] { Step(); });
}

void PhysicsWorld::OnDisable() {
    if (mScene && mHook != 0) mScene->RemoveFixedStepHook(mHook);
    mHook = 0;
}

void PhysicsWorld::OnDestroy() {
    // Colliders and bodies may outlive this object by a few calls while the
    // scene is torn down; they must not reach back into it.
    for (Collider* c : mColliders) {
        if (c->mVolume != TriggerWorld::kNone) c->mWorldShape = mTriggers.ShapeOf(c->mVolume);
        c->mWorld = nullptr;
        c->mVolume = TriggerWorld::kNone;
    }
    for (Rigidbody* b : mBodies) b->mWorld = nullptr;
    mColliders.clear();
    mBodies.clear();
    mByVolume.clear();
    auto& worlds = Worlds();
    auto it = worlds.find(mScene);
    if (it != worlds.end() && it->second == this) worlds.erase(it);
}

void PhysicsWorld::AddCollider(Collider* collider) {
    if (collider->mWorld == this) return;
    collider->mWorld = this;
    collider->Refresh(true);
    collider->mBody = collider->gameObject()->GetComponentInParent<Rigidbody>();
    if (collider->mBody && !collider->mBody->isActiveAndEnabled()) collider->mBody = nullptr;
    collider->mVolume = mTriggers.Add(collider->mWorldShape, collider->mBody == nullptr, collider->isTrigger);
    if (mByVolume.size() <= collider->mVolume) mByVolume.resize(collider->mVolume + 1, nullptr);
    mByVolume[collider->mVolume] = collider;
    mColliders.push_back(collider);
}

void PhysicsWorld::RemoveCollider(Collider* collider) {
    if (collider->mWorld != this) return;
    if (collider->mVolume != TriggerWorld::kNone) {
        // The volume as of the last step, which only the trigger world had.
        collider->mWorldShape = mTriggers.ShapeOf(collider->mVolume);
        mTriggers.Remove(collider->mVolume);
        mByVolume[collider->mVolume] = nullptr;
    }
    std::erase(mColliders, collider);
    collider->mWorld = nullptr;
    collider->mVolume = TriggerWorld::kNone;
    collider->mBody = nullptr;
}

void PhysicsWorld::AddBody(Rigidbody* body) {
    if (body->mWorld == this) return;
    body->mWorld = this;
    mBodies.push_back(body);
    MarkBodiesStale(body);
}

void PhysicsWorld::RemoveBody(Rigidbody* body) {
    if (body->mWorld != this) return;
    std::erase(mBodies, body);
    body->mWorld = nullptr;
    MarkBodiesStale(body);
}

void PhysicsWorld::MarkBodiesStale(Rigidbody* body) {
    // Only the colliders on the body's object and below can change body:
    // pooled coins come and go by the dozen each second, and a walk up the
    // parents of every collider for each of them added up.
    body->gameObject()->ForEachInTree([](GameObject& o) {
        for (int i = 1; i < o.componentCount(); ++i)
            if (Collider* c = GameObject::As<Collider>(o.GetComponentAt(i))) c->mBodyStale = true;
    });
    mBodiesDirty = true;
}

void PhysicsWorld::RefreshBodies() {
    for (Collider* c : mColliders) {
        if (!c->mBodyStale) continue;
        c->mBodyStale = false;
        Rigidbody* body = c->gameObject()->GetComponentInParent<Rigidbody>();
        if (body && !body->isActiveAndEnabled()) body = nullptr;
        c->mBody = body;
        mTriggers.SetStatic(c->mVolume, body == nullptr);
    }
    mBodiesDirty = false;
}

void PhysicsWorld::Dispatch(Collider* self, Collider* other, ContactPhase phase) {
    GameObject* object = self->gameObject();
    if (object == nullptr || object->IsDestroyed()) return;
    // The components there when the call began, by index: during a step an
    // object's components are only ever appended to (frees wait for the
    // frame's end), so the first ones keep their places while handlers add
    // others, which hear of the contact from the next step on.
    const int count = object->componentCount();
    if (phase == ContactPhase::Stay) {
        // Most pairs stay for many steps among objects with no stay handler
        // (the coins parked in the car). A stay is offered only to
        // components that still want stays: the flag is cleared by the base
        // handler alone, and never set again.
        for (int i = 1; i < count; ++i) {
            Component* c = object->GetComponentAt(i);
            if (c == nullptr || !c->mWantsTriggerStay || !IsCallable(*c, *object)) continue;
            c->OnTriggerStay(other);
            if (object->IsDestroyed()) return;
        }
        return;
    }
    for (int i = 1; i < count; ++i) {
        Component* c = object->GetComponentAt(i);
        if (c == nullptr || !IsCallable(*c, *object)) continue;
        if (phase == ContactPhase::Enter) c->OnTriggerEnter(other);
        else c->OnTriggerExit(other);
        if (object->IsDestroyed()) return;
    }
}

void PhysicsWorld::Step() {
    // A body's step only writes its transform: no handler runs, so nothing
    // can add or remove bodies while this loop walks them.
    for (Rigidbody* b : mBodies) {
        // Most bodies (coins parked or on a path, products) have no command
        // and no velocity: their step would change nothing.
        const bool idle = !b->HasPendingMove() && b->velocity.x == 0.0f && b->velocity.y == 0.0f && b->velocity.z == 0.0f;
        if (!idle && b->mWorld == this && !b->gameObject()->heldInHierarchy()) b->Step(Time::fixedDeltaTime());
    }
    if (mBodiesDirty) RefreshBodies();
    Collider::RefreshVolumes(mColliders, mTriggers);

    // Copied: handlers may add or remove colliders, which rewrites the report.
    const std::vector<TriggerWorld::Contact>& report = mTriggers.Step();
    mDispatching.assign(report.begin(), report.end());
    for (const TriggerWorld::Contact& contact : mDispatching) {
        // A removed side is gone; a freed id may already belong to a newer
        // collider, which has no part in this old contact.
        Collider* a = contact.aRemoved || contact.a >= mByVolume.size() ? nullptr : mByVolume[contact.a];
        Collider* b = contact.bRemoved || contact.b >= mByVolume.size() ? nullptr : mByVolume[contact.b];
        if (a && a->mWorld == this && b && b->mWorld == this) {
            Dispatch(a, b, contact.phase);
            if (a->mWorld == this && b->mWorld == this) Dispatch(b, a, contact.phase);
        } else if (contact.phase == ContactPhase::Exit) {
            // One side was removed: only the survivor hears about it, and the
            // other side is passed as null.
            Collider* survivor = a ? a : b;
            if (survivor && survivor->mWorld == this) Dispatch(survivor, nullptr, contact.phase);
        }
    }
}

} // namespace Engine
