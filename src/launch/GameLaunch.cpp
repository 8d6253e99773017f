#include "launch/GameLaunch.h"

#include "platform/Application.h"
#include "platform/Log.h"

namespace Kiln {

void GameLaunch::OnPreInit() { Engine::Application::targetFrameRate(60); }

void GameLaunch::OnProcessRefDatas(std::vector<RefDataLoad>& /*coList*/) {}

void GameLaunch::OnInitLogic() {}

void GameLaunch::OnLogicUpdate() {}

void GameLaunch::OnApplicationFocus(bool focus) {
    Engine::Log::Info("OnApplicationFocus {}", focus ? "True" : "False");
    if (!focus) SaveData();
}

void GameLaunch::OnApplicationQuit() {
    Engine::Log::Info("OnApplicationQuit");
    SaveData();
}

} // namespace Kiln
