#include "launch/FirstScene.h"

#include "launch/GameLaunch.h"
#include "platform/Log.h"
#include "platform/templates/ObjectTemplate.h"
#include "platform/templates/ResourceCache.h"

namespace Kiln {

void FirstScene::Build() {
    // The camera the game is seen through until the world view brings its
    // own: its background is what an empty screen shows.
    if (auto camera = Engine::ResourceCache::Instance().Template(kMainCameraPath)) camera->Instantiate(nullptr);
    else Engine::Log::Error("FirstScene: no main camera at {}", kMainCameraPath);
    // The interface root first: windows opened during start-up need its
    // layers. A missing root leaves the game running without windows.
    if (auto root = Engine::ResourceCache::Instance().Template(kUIRootPath)) root->Instantiate(nullptr);
    else Engine::Log::Error("FirstScene: no interface root at {}", kUIRootPath);
    GameLaunch::Instance();
}

} // namespace Kiln
