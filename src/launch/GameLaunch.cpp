/*
 * Plugs the game into the start sequence of Launch: it switches features on, connects lower layers
 * to windows and managers through hooks, adds two tables to the load list, and builds the factory
 * model, the windows and the world. Launch calls these steps in the order OnPreInit,
 * OnProcessRefDatas, OnBeforeManagers, OnInitLogic. From then on OnLogicUpdate ticks the factory
 * data, the ad triggers and the view, each under the launcher's update switches.
 */
#include "launch/GameLaunch.h"

#include "data/LanguageCommands.h"
#include "economy/EconomyCommands.h"
#include "framework/camera/CameraMgr.h"
#include "economy/factory/FactoryDataMgr.h"
#include "economy/factory/FactoryMgr.h"
#include "economy/hook/EconomyHooks.h"
#include "framework/debug/DebugMgr.h"
#include "launch/DebugCommands.h"
#include "hud/floor/NewFloorWindow.h"
#include "hud/main/MainWindow.h"
#include "hud/main/MainWindowCommands.h"
#include "meta/ads/AdScreenWindow.h"
#include "meta/ads/AdTriggerMgr.h"
#include "meta/ads/AdsCommands.h"
#include "meta/ads/NoAdMgr.h"
#include "meta/messages/CoinWindow.h"
#include "meta/messages/MessagesCommands.h"
#include "meta/messages/MsgTipWindow.h"
#include "meta/messages/NewWorldWindow.h"
#include "meta/messages/ResetFloorWindow.h"
#include "meta/offline/OfflineWindow.h"
#include "world/view/WorldHooks.h"
#include "meta/MetaCommands.h"
#include "meta/settings/StatsMgr.h"
#include "platform/Application.h"
#include "platform/automation/CommandRegistry.h"
#include "platform/localization/Localization.h"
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
    // These flags must be set here, before Launch builds its table list: a feature switched on
    // later would miss its tables, and its manager might never be created.
    UpgradeMgr::IsEnabled = true;
    TipMgr::IsEnabled = true;
    MissionMgr::IsEnabled = true;
    AchievementMgr::IsEnabled = true;
    ShopMgr::IsEnabled = true;
    SpinMgr::IsEnabled = true;
    OfflineMgr::IsEnabled = true;
    AdTriggerMgr::IsEnabled = true;
    // The terms are read before any window is built, and the stored language
    // reaches them when the global data starts.
    Engine::Localization::Instance().Load(ProjectResPath("Localization"));
    DataMgr::Instance()->mApplyLanguage = [](const std::string& language) {
        Engine::Localization::Instance().SetCurrentLanguage(language);
    };
    FlyMgr::IsEnabled = true;
}

void GameLaunch::OnBeforeManagers() {
    // The economy reads the global data itself; only the launcher's own
    // interval table and the camera reset reach it through the hooks.
    EconomyHooks::Bound().FloorProduceIntervals = EggFloorProduceIntervals.data();
    EconomyHooks::Bound().ResetCameraPos = [] { Tallow::CameraMgr::Instance()->ResetPos(); };
    DataMgr::Instance()->mScaleScene = [](float multi) { Tallow::CameraMgr::Instance()->ScaleScene(multi); };
    EconomyHooks::Bound().ShowTip = [](const std::string& term) { MsgTipWindow::ShowTip(term); };
    EconomyHooks::Bound().OpenNewFloorWindow = [](const std::string& resPath, bool showAD) {
        NewFloorWindow::OpenWindow(resPath, showAD);
    };
    DataMgr::AdHooks& ads = DataMgr::Instance()->mAdHooks;
    // The checks run left to right, so the manager is reached only once it exists; before that the
    // answer is false.
    ads.IsNoAd = [] { return NoAdMgr::IsEnabled && NoAdMgr::HasInstance() && NoAdMgr::Instance()->IsNoAd(); };
    ads.ResetPacing = [] {
        if (AdTriggerMgr::IsEnabled && AdTriggerMgr::HasInstance()) AdTriggerMgr::Instance()->ResetTrigger();
    };
    ads.ShowTip = [](const std::string& text) { MsgTipWindow::ShowTip(text); };
    ads.IsDebug = [] { return Tallow::DebugMgr::IsDebug(); };
    ads.CountRewardPress = [] {
        if (AdTriggerMgr::IsEnabled && AdTriggerMgr::HasInstance()) AdTriggerMgr::Instance()->IncClickCount();
    };
    // This hook and the next test for the manager itself, not for IsEnabled. Without a manager the
    // used count is 0 and a use is not recorded.
    ads.NoAdUsedCount = [](CommonAdType type) {
        return NoAdMgr::HasInstance() ? NoAdMgr::Instance()->QueryUsedCount(type) : 0;
    };
    ads.CountNoAdUse = [](CommonAdType type) {
        if (NoAdMgr::HasInstance()) NoAdMgr::Instance()->IncLimitCount(type, 1);
    };
    // Created whatever IsEnabled says, and ahead of the managers that Launch creates after this
    // hook.
    Tallow::LogicSingleton<NoAdMgr>::Create();
    WorldHooks& world = WorldHooks::Bound();
    world.OpenNewWorldWindow = [](double cost) { NewWorldWindow::OpenWindow(cost); };
    world.CloseNewWorldWindow = [] { Tallow::WindowMgr::Instance()->CloseWindow("NewWorldWindow"); };
    world.OpenResetFloorWindow = [](int facID, int floorID, int prestige, double profit) {
        ResetFloorWindow::Show(facID, floorID, prestige, profit);
    };
    // The window works the reward out itself, from the income as it is now.
    EconomyHooks::Bound().OpenOfflineWindow = [](int64_t secs, double) { OfflineWindow::OpenWindow(secs); };
    EconomyHooks::Bound().TryShowRateWindow = [](bool force) {
        // Enabled is enough of a check at call time because Launch creates RateMgr right after
        // this method returns.
        if (RateMgr::IsEnabled) RateMgr::Instance()->TryShowRateWindow(force);
    };
}

// Both tables go behind the framework's own in the list, which is loaded one entry at a time. The
// lambdas capture this because the path is built when their turn comes, not when they are added.
void GameLaunch::OnProcessRefDatas(std::vector<RefDataLoad>& coList) {
    coList.push_back([this] {
        return BaseRefDataMgr::Co_LoadGeneric(RefFactory::cacheMap(), ProjectResPath(RefFactory::kResPath));
    });
    coList.push_back([this] {
        return BaseRefDataMgr::Co_LoadGeneric(RefFloor::cacheMap(), ProjectResPath(RefFloor::kResPath));
    });
}

void GameLaunch::OnInitLogic() {
    // By this point the tables are loaded and the shared managers exist, so the code below can use
    // both.
    Tallow::LogicSingleton<StatsMgr>::Create();
    if (MissionMgr::IsEnabled) {
        MissionMgr* missions = MissionMgr::Instance();
        missions->mRandomTypeList = {MissionType::C_Earn, MissionType::C_Spend, MissionType::C_PlayTime,
                                     MissionType::C_AdClickCount};
        missions->mMissionCfg.mDefaultRewardType = Tallow::RewardType::Diamond;
    }
    // One model serves as both the income source and the factory source of FactoryMgr, so it must
    // exist before the two registrations.
    FactoryDataMgr* model = Tallow::LogicSingleton<FactoryDataMgr>::Create();
    FactoryMgr::Instance()->RegIncome(model);
    FactoryMgr::Instance()->RegFactory(model);
    EconomyCommands::Register(Engine::CommandRegistry::Instance());
    LanguageCommands::Register(Engine::CommandRegistry::Instance());
    MessagesCommands::Register(Engine::CommandRegistry::Instance());
    AdsCommands::Register(Engine::CommandRegistry::Instance());
    // OnLogicUpdate asks for this manager under the same flag, so creation and ticking have to
    // keep the same condition.
    if (AdTriggerMgr::IsEnabled) Tallow::LogicSingleton<AdTriggerMgr>::Create();
    AdScreenWindow::Attach();
    CoinWindow::OpenWindow();
    MainWindow::OpenWindow();
    MainWindowCommands::Register(Engine::CommandRegistry::Instance());
    // A view already placed on the launcher's object is reused; a second component is not added
    // beside it.
    GameViewMgr* view = gameObject()->GetComponent<GameViewMgr>();
    if (!view) view = gameObject()->AddComponent<GameViewMgr>();
    // The camera limits are copied in before Init, so they are in place when the view sets itself
    // up.
    view->mCameraMinPosX = mCameraMinPosX;
    view->mCameraInitMaxPosX = mCameraInitMaxPosX;
    view->Init();
    WorldCommands::Register(Engine::CommandRegistry::Instance());
    MetaCommands::Register(Engine::CommandRegistry::Instance());
    DebugCommands::RegisterAutomation(Engine::CommandRegistry::Instance());
    // Launch adds its base entries after this method returns, which puts the game's entries ahead
    // of them in the menu.
    DebugCommands::RegisterGame();
}

// Focus can be lost while tables are still loading, when NoAdMgr may not exist yet; inited guards
// against that.
void GameLaunch::OnApplicationFocus(bool focus) {
    // Other days' no-ads counters go before the save that focus loss makes.
    if (!focus && inited && NoAdMgr::IsEnabled) NoAdMgr::Instance()->ClearNoUsedData();
    // The base call comes last because on focus loss it stores the leave time and broadcasts the
    // save.
    Launch::OnApplicationFocus(focus);
}

// The world is held as soon as either switch is off, since its tick needs both: mIsUpdateGameLogic
// lets OnLogicUpdate run, and mIsUpdateFactoryViewMgr lets the view tick inside it.
void GameLaunch::Update() {
    // The world's own per-frame parts (paths, routines, tweens) follow the
    // switch of its tick, before anything in it runs this frame.
    if (inited && GameViewMgr::HasInstance())
        GameViewMgr::Instance()->Hold(!(mIsUpdateGameLogic && mIsUpdateFactoryViewMgr));
    Launch::Update();
}

void GameLaunch::OnLogicUpdate() {
    // The factory data ticks before the view, so the view's tick in the same frame follows the
    // model's update. No instance check is needed, as OnInitLogic created the model.
    if (mIsUpdateFactoryDataMgr) FactoryDataMgr::Instance()->LogicUpdate();
    if (mIsUpdateOtherMgr && AdTriggerMgr::IsEnabled) AdTriggerMgr::Instance()->LogicUpdate();
    if (mIsUpdateFactoryViewMgr && GameViewMgr::HasInstance()) GameViewMgr::Instance()->LogicUpdate();
}

} // namespace Kiln
