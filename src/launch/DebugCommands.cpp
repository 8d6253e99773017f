/*
 * Fills the debug menu and opens it to automation. The game's entries act on the current factory
 * through OpenCurrentFactory, which takes the number of level-ups as a function; the base entries
 * hand out money, trigger features and flip the launcher's update switches through pointers. The
 * `debug` command runs an entry by name, and the `debug` value reports the menu's names, keys and
 * label count.
 */
#include "launch/DebugCommands.h"

#include "data/DataMgr.h"
#include "economy/buff/BufferMgr.h"
#include "economy/coin/CoinMgr.h"
#include "economy/factory/FactoryDataMgr.h"
#include "economy/factory/FactoryInfo.h"
#include "economy/factory/FactoryMgr.h"
#include "economy/floor/FloorInfo.h"
#include "economy/floor/FloorMath.h"
#include "framework/debug/DebugMgr.h"
#include "meta/achievements/AchievementMgr.h"
#include "meta/ads/NoAdMgr.h"
#include "meta/fly/FlyMgr.h"
#include "meta/settings/RateMgr.h"
#include "meta/tips/TipMgr.h"
#include "platform/Random.h"
#include "platform/automation/CommandArgs.h"
#include "platform/automation/CommandRegistry.h"

#include <functional>
#include <string>
#include <vector>

namespace Kiln {

namespace {

using Engine::Key;
using Tallow::DebugMgr;

// Opens the current factory and every floor of it, in floor order, as paid
// unlocks would; then gives each floor the level-ups `levels` asks for.
void OpenCurrentFactory(const std::function<int(const FloorInfo&)>& levels) {
    if (!FactoryDataMgr::HasInstance()) return;
    FactoryInfo* factory = FactoryDataMgr::Instance()->CurFactoryInfo();
    if (!factory) return;
    // The factory itself is opened before its floors are touched.
    if (!factory->mIsUnlock()) factory->Init();
    for (auto& [floorID, floor] : factory->mFloorDic) {
        if (!floor->mIsUnlock()) floor->OnSuccessUnlocked();
        // Asked after the unlock, so the answer counts from the level the floor has once open. The
        // count is fixed before the loop because each upgrade may change what `levels` would
        // return.
        const int ups = levels(*floor);
        for (int i = 0; i < ups; ++i) floor->OnSuccessUpgrade();
    }
}

// With a top level of 25, a floor at level 10 gets 15 level-ups; one at or above the top gets 0,
// never a negative count.
int LevelsToTop(const FloorInfo& floor) { return std::max(0, FloorMath::kMaxFloorLevel - floor.mLevel()); }

void Toggle(bool* flag) {
    // A switch left null in UpdateSwitches is skipped, so a launcher may supply just some of them.
    if (flag) *flag = !*flag;
}

} // namespace

void DebugCommands::RegisterGame() {
    DebugMgr* debug = DebugMgr::Instance();
    debug->AddDebugMenu("满级全部-V", Key::V, [] { OpenCurrentFactory(LevelsToTop); });
    debug->AddDebugMenu("满级随机-B", Key::B, [] {
        // The function runs once per floor, so each floor draws its own number within what it
        // still lacks.
        OpenCurrentFactory([](const FloorInfo& floor) { return Engine::Random::Range(0, LevelsToTop(floor) + 1); });
    });
    // Zero level-ups: locked floors are opened and the levels are otherwise left as they are.
    debug->AddDebugMenu("仅满层-M", Key::M, [] { OpenCurrentFactory([](const FloorInfo&) { return 0; }); });
}

// The switch entries capture `s` by value and so keep the pointers after this call returns. The
// flags they point to must live as long as the menu entries do.
void DebugCommands::RegisterBase(const UpdateSwitches& s) {
    DebugMgr* debug = DebugMgr::Instance();
    debug->AddDebugMenu("清除", [] { DataMgr::Instance()->ClearData(); });
    // 7200 seconds are two hours: a base income of 50 per second pays 360000.
    debug->AddDebugMenu("二小时-A", Key::A, [] { CoinMgr::Instance()->AddCoin(FactoryMgr::Instance()->IncomeBasePerSec() * 7200.0); });
    debug->AddDebugMenu("加钱-Q", Key::Q, [] { CoinMgr::Instance()->AddCoin(1e96); });
    debug->AddDebugMenu("钻石-W", Key::W, [] { DataMgr::Instance()->AddDiamond(1e30); });
    debug->AddDebugMenu("NoAd", [] {
        // Managers of optional features are asked for only when the feature is enabled, so the
        // entry does nothing otherwise.
        if (NoAdMgr::IsEnabled) NoAdMgr::Instance()->NoAd();
    });
    debug->AddDebugMenu("Gift", [] {
        if (!TipMgr::IsEnabled) return;
        TipMgr::Instance()->RandomGift();
        TipMgr::Instance()->RandomGold();
    });
    debug->AddDebugMenu("OpenBoost-R", Key::R, [] { BufferMgr::Instance()->OpenBoost(); });
    debug->AddDebugMenu("飞行-T", Key::T, [] {
        if (FlyMgr::IsEnabled) FlyMgr::Instance()->OpenFly();
    });
    debug->AddDebugMenu("Guide-Y", Key::Y, [] {
        if (TipMgr::IsEnabled) TipMgr::Instance()->RandomGuide();
    });
    debug->AddDebugMenu("Auto-U", Key::U, [] {
        if (BufferMgr::IsEnabled) BufferMgr::Instance()->OpenAutoCollect();
    });
    debug->AddDebugMenu("Rate-I", Key::I, [] {
        if (RateMgr::IsEnabled) RateMgr::Instance()->TryShowRateWindow(true);
    });
    debug->AddDebugMenu("News-O", Key::O, [] {
        if (TipMgr::IsEnabled) TipMgr::Instance()->RandomNews();
    });
    debug->AddDebugMenu("Achievement", [] {
        if (!AchievementMgr::IsEnabled) return;
        for (auto& [facID, list] : AchievementMgr::Instance()->mInfoDic)
            for (auto& data : list) data->SetValue(100000);
    });
    // Captures the manager's pointer, so the entry relies on the manager that was current at
    // registration.
    debug->AddDebugMenu("面数调试", [debug] { debug->ToggleTriangleNum(); });
    debug->AddDebugMenu("3d飘字", [] { Toggle(&DataMgr::Instance()->mUse3DFlyTxt); });
    // Sets the switches rather than toggling them, so a mixed state ends with all supplied
    // switches on.
    debug->AddDebugMenu("StartMgr", [s] {
        for (bool* flag : {s.dataMgr, s.otherMgr, s.cameraMgr, s.gameLogic, s.factoryDataMgr, s.factoryViewMgr})
            if (flag) *flag = true;
    });
    debug->AddDebugMenu("StopMgr", [s] {
        for (bool* flag : {s.dataMgr, s.otherMgr, s.cameraMgr, s.gameLogic, s.factoryDataMgr, s.factoryViewMgr})
            if (flag) *flag = false;
    });
    debug->AddDebugMenu("DataMgr", [s] { Toggle(s.dataMgr); });
    // Reaches further than the managers' updates: Launch::Update also ticks the Simulation under
    // this switch.
    debug->AddDebugMenu("OtherMgr", [s] { Toggle(s.otherMgr); });
    debug->AddDebugMenu("CameraMgr", [s] { Toggle(s.cameraMgr); });
    // Gates the whole of OnLogicUpdate, so turning it off also stops the factory data and view
    // ticks, even while their own switches are on.
    debug->AddDebugMenu("GameLogic", [s] { Toggle(s.gameLogic); });
    debug->AddDebugMenu("FacDataMgr", [s] { Toggle(s.factoryDataMgr); });
    debug->AddDebugMenu("FactViewMgr", [s] { Toggle(s.factoryViewMgr); });
    debug->AddDebugMenu("ShowFlyTxt", [] { Toggle(&DataMgr::Instance()->mIsShowFlyTxt); });
}

void DebugCommands::RegisterAutomation(Engine::CommandRegistry& registry) {
    using Engine::CommandReply;
    registry.AddCommand("debug", "NAME", [](const std::vector<std::string>& a) {
        if (a.size() != 1) return CommandReply::Error("usage: debug NAME");
        // Refused before the menu is looked up, so no entry runs by name while the debug switch is
        // off.
        if (!DebugMgr::IsDebug()) return CommandReply::Error("developer commands need --debug");
        if (!DebugMgr::Instance()->RunMenu(a[0])) return CommandReply::Error("no developer command " + a[0]);
        return CommandReply::Ok("");
    });
    registry.AddValue("debug", "[menus | keys | labels]", [](const std::vector<std::string>& a) -> std::optional<std::string> {
        // Answered before the instance check, so the on/off state can be read even when no
        // DebugMgr exists.
        if (a.empty()) return std::string(DebugMgr::IsDebug() ? "on" : "off");
        if (a.size() != 1 || !DebugMgr::HasInstance()) return std::nullopt;
        const DebugMgr& debug = *DebugMgr::Instance();
        if (a[0] == "menus") {
            std::string names;
            for (const auto& menu : debug._menus) names += (names.empty() ? "" : " ") + menu.name;
            return names;
        }
        if (a[0] == "keys") {
            std::string keys;
            for (const auto& menu : debug._menus)
                keys += (keys.empty() ? "" : " ") + std::string(menu.key ? Engine::KeyName(*menu.key) : "-");
            return keys;
        }
        if (a[0] == "labels") return std::to_string(debug.mLabels.size());
        return std::nullopt;
    });
}

} // namespace Kiln
