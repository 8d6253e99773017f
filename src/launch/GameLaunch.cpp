#include "launch/GameLaunch.h"

#include "economy/EconomyCommands.h"
#include "economy/factory/FactoryDataMgr.h"
#include "economy/factory/FactoryMgr.h"
#include "economy/hook/EconomyHooks.h"
#include "meta/MetaCommands.h"
#include "platform/Application.h"
#include "platform/automation/CommandRegistry.h"
#include "refdata/loader/BaseRefDataMgr.h"
#include "refdata/tables/RefFactory.h"
#include "refdata/tables/RefFloor.h"
#include "platform/Log.h"

namespace Kiln {

void GameLaunch::OnPreInit() {
    Engine::Application::targetFrameRate(60);
    UpgradeMgr::IsEnabled = true;
    TipMgr::IsEnabled = true;
    MissionMgr::IsEnabled = true;
    AchievementMgr::IsEnabled = true;
    ShopMgr::IsEnabled = true;
    SpinMgr::IsEnabled = true;
    OfflineMgr::IsEnabled = true;
    FlyMgr::IsEnabled = true;
}

void GameLaunch::OnBeforeManagers() {
    // The economy reads the global data itself; only the launcher's own
    // interval table reaches it through the hooks.
    EconomyHooks::Bound().FloorProduceIntervals = EggFloorProduceIntervals.data();
    EconomyHooks::Bound().TryShowRateWindow = [](bool force) {
        if (RateMgr::IsEnabled) RateMgr::Instance()->TryShowRateWindow(force);
    };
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
    if (MissionMgr::IsEnabled) {
        MissionMgr* missions = MissionMgr::Instance();
        missions->mRandomTypeList = {MissionType::C_Earn, MissionType::C_Spend, MissionType::C_PlayTime,
                                     MissionType::C_AdClickCount};
        missions->mMissionCfg.mDefaultRewardType = Tallow::RewardType::Diamond;
    }
    FactoryDataMgr* model = Tallow::LogicSingleton<FactoryDataMgr>::Create();
    FactoryMgr::Instance()->RegIncome(model);
    FactoryMgr::Instance()->RegFactory(model);
    EconomyCommands::Register(Engine::CommandRegistry::Instance());
    MetaCommands::Register(Engine::CommandRegistry::Instance());
}

void GameLaunch::OnLogicUpdate() {
    if (mIsUpdateFactoryDataMgr) FactoryDataMgr::Instance()->LogicUpdate();
}

} // namespace Kiln
