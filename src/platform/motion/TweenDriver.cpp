#include "platform/motion/TweenDriver.h"

#include "platform/Time.h"
#include "platform/motion/TweenRunner.h"
#include "platform/scene/Scene.h"

#include <map>

namespace Engine {

namespace {

// Never destroyed, like the runner: a driver leaving with a scene torn down
// at exit still takes itself out.
std::map<Scene*, TweenDriver*>& Drivers() {
    static auto* drivers = new std::map<Scene*, TweenDriver*>;
    return *drivers;
}

} // namespace

TweenDriver& TweenDriver::EnsureIn(Scene& scene) {
    auto& drivers = Drivers();
    auto it = drivers.find(&scene);
    if (it != drivers.end() && !it->second->IsDestroyed()) return *it->second;
    GameObject* host = scene.CreateObject(kObjectName);
    auto* driver = host->AddComponent<TweenDriver>();
    driver->mScene = &scene;
    drivers[&scene] = driver;
    return *driver;
}

void TweenDriver::Update() {
    TweenRunner::Instance().Update(Time::deltaTime(), Time::unscaledDeltaTime());
}

void TweenDriver::OnDestroy() {
    auto& drivers = Drivers();
    auto it = drivers.find(mScene);
    if (it != drivers.end() && it->second == this) drivers.erase(it);
}

} // namespace Engine
