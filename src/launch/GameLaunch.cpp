#include "launch/GameLaunch.h"

#include "economy/EconomyCommands.h"
#include "framework/camera/CameraMgr.h"
#include "economy/factory/FactoryDataMgr.h"
#include "economy/factory/FactoryMgr.h"
#include "economy/hook/EconomyHooks.h"
#include "platform/Application.h"
#include "platform/automation/CommandRegistry.h"
#include "refdata/loader/BaseRefDataMgr.h"
#include "refdata/tables/RefFactory.h"
#include "refdata/tables/RefFloor.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "world/view/GameViewMgr.h"
#include "world/view/WorldCommands.h"

namespace Kiln {

void GameLaunch::OnPreInit() {
    Engine::Application::targetFrameRate(60);
    UpgradeMgr::IsEnabled = true;
    OfflineMgr::IsEnabled = true;
}

void GameLaunch::OnBeforeManagers() {
    // The economy reads the global data itself; only the launcher's own
    // interval table and the camera reset reach it through the hooks.
    EconomyHooks::Bound().FloorProduceIntervals = EggFloorProduceIntervals.data();
    EconomyHooks::Bound().ResetCameraPos = [] { Tallow::CameraMgr::Instance()->ResetPos(); };
    DataMgr::Instance()->mScaleScene = [](float multi) { Tallow::CameraMgr::Instance()->ScaleScene(multi); };
}

void GameLaunch::OnProcessRefDatas(std::vector<RefDataLoad>& coList) {
    coList.push_back([this] {
        return BaseRefDataMgr::Co_LoadGeneric(RefFactory::cacheMap(), ProjectResPath(RefFactory::kResPath));
    });
    coList.push_back([this] {
        return BaseRefDataMgr::Co_LoadGeneric(RefFloor::cacheMap(), ProjectResPath(RefFloor::kResPath));
    });
}

void GameLaunch::OnInitLogic() {
    FactoryDataMgr* model = Tallow::LogicSingleton<FactoryDataMgr>::Create();
    FactoryMgr::Instance()->RegIncome(model);
    FactoryMgr::Instance()->RegFactory(model);
    EconomyCommands::Register(Engine::CommandRegistry::Instance());
    GameViewMgr* view = gameObject()->GetComponent<GameViewMgr>();
    if (!view) view = gameObject()->AddComponent<GameViewMgr>();
    view->mCameraMinPosX = mCameraMinPosX;
    view->mCameraInitMaxPosX = mCameraInitMaxPosX;
    view->Init();
    WorldCommands::Register(Engine::CommandRegistry::Instance());
}

void GameLaunch::OnLogicUpdate() {
    if (mIsUpdateFactoryDataMgr) FactoryDataMgr::Instance()->LogicUpdate();
    if (mIsUpdateFactoryViewMgr && GameViewMgr::HasInstance()) GameViewMgr::Instance()->LogicUpdate();
}

} // namespace Kiln
