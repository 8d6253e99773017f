#pragma once

#include "framework/camera/CameraMgr.h"
#include "framework/events/EventManager.h"
#include "framework/events/game/LGEventGameSave.h"
#include "framework/reactive/CoDelegator.h"
#include "framework/reactive/Simulation.h"
#include "framework/save/StringCfgKey.h"
#include "framework/singleton/KySceneSingleton.h"
#include "economy/buff/BufferMgr.h"
#include "economy/coin/CoinMgr.h"
#include "economy/offline/OfflineMgr.h"
#include "economy/upgrade/RefUpgrade.h"
#include "economy/upgrade/UpgradeMgr.h"
#include "meta/achievements/AchievementMgr.h"
#include "meta/fly/FlyMgr.h"
#include "meta/missions/MissionMgr.h"
#include "meta/settings/RateMgr.h"
#include "meta/shop/ShopMgr.h"
#include "meta/shop/SpinMgr.h"
#include "meta/tips/TipMgr.h"
#include "refdata/tables/achievements/RefAchievement.h"
#include "refdata/tables/missions/RefMission.h"
#include "refdata/tables/shop/RefShop.h"
#include "refdata/tables/shop/RefSpin.h"
#include "refdata/tables/tips/RefTipGift.h"
#include "refdata/tables/tips/RefTipGuide.h"
#include "refdata/tables/tips/RefTipNew.h"
#include "framework/pool/ObjectPool.h"
#include "framework/ui/WindowMgr.h"
#include "launch/DebugCommands.h"
#include "launch/GameTableRules.h"
#include "launch/ResUsed.h"
#include "data/DataMgr.h"
#include "refdata/loader/BaseRefDataMgr.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/routine/RoutineWaits.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Kiln {

// One table-loading step of the start sequence: a routine that loads one
// table, made when its turn comes.
using RefDataLoad = std::function<Engine::Routine()>;

// The start sequence every game on the framework shares: bring the framework
// up, load the tables one after the other, build the logic, then drive it from
// the single per-frame call. T is the game's own launcher; its hooks fill in
// which managers run, which tables load and what is ticked.
template <typename T>
class Launch : public Tallow::KySceneSingleton<T> {
public:
    std::string mProjectShortName = "Kiln";
    bool inited = false;
    std::unique_ptr<Tallow::StringCfgKey> mGameVersion;

    bool mIsUpdateDataMgr = true;
    bool mIsUpdateOtherMgr = true;
    bool mIsUpdateCameraMgr = true;
    bool mIsUpdateGameLogic = true;
    bool mIsUpdateFactoryDataMgr = true;
    bool mIsUpdateFactoryViewMgr = true;

    std::string ProjectResPath(std::string_view path) const { return mProjectShortName + "/" + std::string(path); }

    // The application's version as stored in "Game_Version".
    static std::string AppVersion() { return KILN_VERSION; }

    void InitSingleton() override {
        Engine::Log::Info("Launch InitSingleton");
        // Numbers are formatted and parsed without a locale everywhere, so the
        // "en-US" culture needs no switch here; the screen must not dim.
        Engine::Application::screenMaySleep(false);
    }

    void SaveData() { Tallow::EventManager::Broadcast(Tallow::LGEventGameSave()); }

    void SetAllUpdateSwitches(bool on) {
        mIsUpdateDataMgr = mIsUpdateOtherMgr = mIsUpdateCameraMgr = on;
        mIsUpdateGameLogic = mIsUpdateFactoryDataMgr = mIsUpdateFactoryViewMgr = on;
    }

    // The engine's focus and quit notices, forwarded by the application.
    // Losing focus stores the leave time and saves, so a game closed from
    // the background loses nothing. On the desktop the game keeps running
    // without focus (a phone pauses), so regaining focus pays nothing: the
    // time away is only the time the game did not run, paid at the next
    // start (closed) or by OnTimeAway (the machine slept).
    virtual void OnApplicationFocus(bool focus) {
        Engine::Log::Info("OnApplicationFocus {}", focus ? "True" : "False");
        if (focus) return;
        if (OfflineMgr::IsEnabled && inited) OfflineMgr::Instance()->OnPause(true);
        SaveData();
    }
    // The game did not run for `seconds` while it was open (the machine
    // slept): paid as time away.
    virtual void OnTimeAway(int64_t seconds) {
        Engine::Log::Info("OnTimeAway {}", seconds);
        if (OfflineMgr::IsEnabled && inited) OfflineMgr::Instance()->OnAwaySeconds(seconds);
    }
    virtual void OnApplicationQuit() {
        Engine::Log::Info("OnApplicationQuit");
        if (OfflineMgr::IsEnabled && inited) OfflineMgr::Instance()->OnPause(true);
        SaveData();
    }

protected:
    virtual void OnVersionInit(const std::string& /*ver*/) {}
    virtual void OnVersionUpgrade(const std::string& /*oldVer*/, const std::string& /*newVer*/) {}
    virtual void OnPreInit() {}
    virtual void OnProcessRefDatas(std::vector<RefDataLoad>& /*coList*/) {}
    virtual void OnInitLogic() {}
    // Between the global data and the logic managers: the game binds what
    // its managers read from the global data.
    virtual void OnBeforeManagers() {}
    virtual void OnLogicUpdate() {}

    void Start() override {
        mGameVersion = std::make_unique<Tallow::StringCfgKey>("Game_Version", "");
        OnPreInit();
        Tallow::CoDelegator::StartRoutine(InitClient());
    }

    void Update() override {
        if (mIsUpdateOtherMgr) Tallow::Simulation::Tick();
        if (!inited) return;
        if (mIsUpdateDataMgr) DataMgr::Instance()->LogicUpdate();
        if (mIsUpdateOtherMgr) {
            BufferMgr::Instance()->LogicUpdate();
            CoinMgr::Instance()->LogicUpdate();
            if (TipMgr::IsEnabled) TipMgr::Instance()->LogicUpdate();
            if (FlyMgr::IsEnabled) FlyMgr::Instance()->LogicUpdate();
            Tallow::WindowMgr::Instance()->LogicUpdate();
        }
        if (mIsUpdateCameraMgr) Tallow::CameraMgr::Instance()->LogicUpdate();
        if (mIsUpdateGameLogic) OnLogicUpdate();
    }

    Engine::Routine InitClient() {
        for (const std::string& path : ResUsed::WindowTemplates(ProjectResPath("ResUsed")))
            Tallow::WindowMgr::Instance()->RegTemplate(ResUsed::WindowName(path), ProjectResPath(path));
        Tallow::WindowMgr::Instance()->OpenWindow("LoadingWindow");
        co_await Tallow::CoDelegator::StartRoutine(InitRefDatas());
        InitLogic();
        CheckVersion();
    }

    Engine::Routine InitRefDatas() {
        Engine::Log::Info("RefDataMgr Init Start!!!");
        // The loads skip the rows that break their table's rule.
        GameTableRules::Register();
        std::vector<RefDataLoad> coList;
        if (UpgradeMgr::IsEnabled)
            coList.push_back([] { return BaseRefDataMgr::Co_LoadGeneric(RefUpgrade::cacheMap()); });
        if (TipMgr::IsEnabled) {
            coList.push_back([] { return BaseRefDataMgr::Co_LoadGeneric(RefTipGift::cacheMap()); });
            coList.push_back([] { return BaseRefDataMgr::Co_LoadGeneric(RefTipGuide::cacheMap()); });
            coList.push_back([] { return BaseRefDataMgr::Co_LoadGeneric(RefTipNew::cacheMap()); });
        }
        if (MissionMgr::IsEnabled)
            coList.push_back([] { return BaseRefDataMgr::Co_LoadGeneric(RefMission::cacheMap()); });
        if (AchievementMgr::IsEnabled)
            coList.push_back([] { return BaseRefDataMgr::Co_LoadGeneric(RefAchievement::cacheMap()); });
        if (ShopMgr::IsEnabled) coList.push_back([] { return BaseRefDataMgr::Co_LoadGeneric(RefShop::cacheMap()); });
        if (SpinMgr::IsEnabled) coList.push_back([] { return BaseRefDataMgr::Co_LoadGeneric(RefSpin::cacheMap()); });
        OnProcessRefDatas(coList);
        for (auto& load : coList) co_await Tallow::CoDelegator::StartRoutine(load());
        Engine::Log::Info("RefDataMgr Init End!!!");
        co_await Engine::NextFrame{};
    }

    void InitLogic() {
        Tallow::WindowMgr::Instance()->RegUIPath(ProjectResPath("UI"));
        Tallow::ObjectPool::Instance()->Init();
        Tallow::CameraMgr::Instance()->Init();
        DataMgr::Instance()->Init(mProjectShortName);
        OnBeforeManagers();
        Tallow::LogicSingleton<RateMgr>::Create();
        Tallow::LogicSingleton<BufferMgr>::Create();
        Tallow::LogicSingleton<CoinMgr>::Create();
        if (UpgradeMgr::IsEnabled) Tallow::LogicSingleton<UpgradeMgr>::Create();
        if (TipMgr::IsEnabled) Tallow::LogicSingleton<TipMgr>::Create();
        if (MissionMgr::IsEnabled) Tallow::LogicSingleton<MissionMgr>::Create();
        if (AchievementMgr::IsEnabled) Tallow::LogicSingleton<AchievementMgr>::Create();
        if (ShopMgr::IsEnabled) Tallow::LogicSingleton<ShopMgr>::Create();
        if (SpinMgr::IsEnabled) Tallow::LogicSingleton<SpinMgr>::Create();
        if (OfflineMgr::IsEnabled) Tallow::LogicSingleton<OfflineMgr>::Create();
        if (FlyMgr::IsEnabled) {
            Tallow::LogicSingleton<FlyMgr>::Create();
            Tallow::WindowMgr::Instance()->OpenWindow("FlyWrapperWindow");
        }
        OnInitLogic();
        InitBaseCommands();
        if (OfflineMgr::IsEnabled) OfflineMgr::Instance()->OnPause(false);
        DataMgr::Instance()->ChangeStatus(GameSubStatus::Ready);
        DataMgr::Instance()->PlayMusic("Sound/music");
        Tallow::WindowMgr::Instance()->CloseWindow("LoadingWindow");
        inited = true;
    }

    // The developer commands of the launcher itself, after the game's own.
    void InitBaseCommands() {
        DebugCommands::RegisterBase({&mIsUpdateDataMgr, &mIsUpdateOtherMgr, &mIsUpdateCameraMgr, &mIsUpdateGameLogic,
                                     &mIsUpdateFactoryDataMgr, &mIsUpdateFactoryViewMgr});
    }

    void CheckVersion() {
        std::string version = AppVersion();
        std::string stored = mGameVersion->Val();
        if (stored.empty()) {
            mGameVersion->Val(version);
            OnVersionInit(version);
        } else if (stored != version) {
            mGameVersion->Val(version);
            OnVersionUpgrade(stored, version);
        }
    }
};

} // namespace Kiln
