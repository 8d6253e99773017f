#include "launch/FirstScene.h"

#include "launch/GameLaunch.h"
#include "platform/Log.h"
#include "platform/templates/ObjectTemplate.h"
#include "platform/templates/ResourceCache.h"

namespace Kiln {

void FirstScene::Build() {
    // The camera rig: the controller the launcher initialises, and the
    // camera the factory is seen through.
    if (auto rig = Engine::ResourceCache::Instance().Template(kCameraRigPath)) rig->Instantiate(nullptr);
    else Engine::Log::Error("FirstScene: no camera rig at {}", kCameraRigPath);
    // The interface root first: windows opened during start-up need its
    // layers. A missing root leaves the game running without windows.
    if (auto root = Engine::ResourceCache::Instance().Template(kUIRootPath)) root->Instantiate(nullptr);
    else Engine::Log::Error("FirstScene: no interface root at {}", kUIRootPath);
    GameLaunch::Instance();
}

} // namespace Kiln
