#pragma once

#include "framework/core/TypeName.h"
#include "platform/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Tallow {

// A singleton that lives as a component on a scene object. The first read of
// Instance() adopts the first active T in the current scene, or creates an
// object named after T with a T on it; the adopted instance gets
// InitSingleton() once, when it becomes the singleton. A destroyed instance
// is replaced on the next read.
//
// Awake is the creation hook: a T created any other way (from a template, by
// AddComponent) checks in there, and a second T destroys itself after
// logging. Subclasses overriding Awake must call this one first.
template <typename T>
class KySceneSingleton : public Engine::Component {
public:
    ~KySceneSingleton() override {
        if (sAdopted == this) {
            _instance = nullptr;
            sAdopted = nullptr;
        }
    }

    static T* Instance() {
        if (_instance && !IsGone(_instance)) return _instance;
        Forget();
        T* found = Engine::Scene::Current().FindObjectOfType<T>();
        if (found && IsGone(found)) found = nullptr;
        if (!found) {
            Engine::GameObject* host = Engine::Scene::Current().CreateObject(Tallow::TypeName<T>());
            // Awake runs inside AddComponent; it must not adopt or judge the
            // object that is being created for it here.
            sCreating = true;
            found = host->template AddComponent<T>();
            sCreating = false;
        }
        Adopt(found);
        return _instance;
    }

    // Whether a live instance exists, without creating one.
    static bool HasInstance() { return _instance && !IsGone(_instance); }

    void Awake() override {
        if (sCreating) return;
        T* instance = Instance();
        if (static_cast<Engine::Component*>(instance) == this) return;
        const std::string typeName = Tallow::TypeName<T>();
        Engine::Log::Error("{0} ({2}) {1} ({2})", instance->name(), name(), typeName);
        Engine::Log::Error("{0} {1}", instance->name(), name());
        Engine::Log::Error("has instance destory typename:{0}, name:{1}", typeName, name());
        Engine::GameObject* duplicate = gameObject();
        Engine::Destroy(this);
        Engine::Destroy(duplicate);
    }

    virtual void InitSingleton() {}

private:
    static bool IsGone(const T* instance) {
        const Engine::Component* c = instance;
        return c->IsDestroyed() || !c->gameObject() || c->gameObject()->IsDestroyed();
    }
    static void Adopt(T* instance) {
        _instance = instance;
        sAdopted = instance;
        instance->InitSingleton();
    }
    static void Forget() {
        _instance = nullptr;
        sAdopted = nullptr;
    }

    static inline T* _instance = nullptr;
    // The same object seen as this base, so the destructor can recognise it
    // without converting a pointer to an already destroyed T.
    static inline const KySceneSingleton* sAdopted = nullptr;
    static inline bool sCreating = false;
};

} // namespace Tallow
