#include "launch/GameLaunch.h"

#include "economy/EconomyCommands.h"
#include "economy/factory/FactoryDataMgr.h"
#include "economy/factory/FactoryMgr.h"
#include "economy/hook/EconomyHooks.h"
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
    OfflineMgr::IsEnabled = true;
}

void GameLaunch::OnBeforeManagers() {
    // The economy reads the global data only through these slots, so that it
    // runs alone in tests; here they are bound to the real thing.
    DataMgr* data = DataMgr::Instance();
    EconomyTuning& t = EconomyHooks::Tuning;
    t.MaxAutoCollectSecs = data->MaxAutoCollectSecs;
    t.IntervalOfAutoCollectSecs = data->IntervalOfAutoCollectSecs;
    t.MAX_BOOST_TIME = data->MAX_BOOST_TIME;
    t.MaxProfitSecs = data->MaxProfitSecs;
    t.OfflineRewardMinSeconds = data->OfflineRewardMinSeconds;
    t.OfflineRewardMaxSeconds = data->OfflineRewardMaxSeconds;
    t.OfflineRewardDefaultMulti = data->OfflineRewardDefaultMulti;
    EconomyHooks::ProjectResPath = [this](const std::string& path) { return ProjectResPath(path); };
    EconomyHooks::FloorProduceIntervals = EggFloorProduceIntervals.data();
    EconomyHooks::Diamonds = [] { return DataMgr::Instance()->mDiamond(); };
    EconomyHooks::AddDiamond = [](double val) { DataMgr::Instance()->AddDiamond(val); };
    EconomyHooks::TriggerGuide = [](int level) { DataMgr::Instance()->TriggerGuide(level); };
    EconomyHooks::TouchSpeed = &data->mTouchSpeed;
    EconomyHooks::ReportFactoryUnlock = [](int fac) { DataMgr::Instance()->ReportFactoryUnlock(fac); };
    EconomyHooks::ReportFloorUnlock = [](int fac, int floor) { DataMgr::Instance()->ReportFloorUnlock(fac, floor); };
    EconomyHooks::ReportFloorPrestigeUp = [](int fac, int floor, int level) {
        DataMgr::Instance()->ReportFloorPrestigeUp(fac, floor, level);
    };
    EconomyHooks::ReportFactoryUpLevel = [](int fac, int level) { DataMgr::Instance()->ReportFactoryUpLevel(fac, level); };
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
}

void GameLaunch::OnLogicUpdate() {
    if (mIsUpdateFactoryDataMgr) FactoryDataMgr::Instance()->LogicUpdate();
}

} // namespace Kiln
