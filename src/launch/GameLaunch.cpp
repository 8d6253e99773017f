#include "launch/GameLaunch.h"

#include "platform/Application.h"
#include "refdata/loader/BaseRefDataMgr.h"
#include "refdata/tables/RefFactory.h"
#include "refdata/tables/RefFloor.h"
#include "platform/Log.h"

namespace Kiln {

void GameLaunch::OnPreInit() { Engine::Application::targetFrameRate(60); }

void GameLaunch::OnProcessRefDatas(std::vector<RefDataLoad>& coList) {
    coList.push_back([this] {
        return BaseRefDataMgr::Co_LoadGeneric(RefFactory::cacheMap(), ProjectResPath(RefFactory::kResPath));
    });
    coList.push_back([this] {
        return BaseRefDataMgr::Co_LoadGeneric(RefFloor::cacheMap(), ProjectResPath(RefFloor::kResPath));
    });
}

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
