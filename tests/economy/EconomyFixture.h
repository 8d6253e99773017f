#pragma once

#include "economy/buff/BufferMgr.h"
#include "economy/coin/CoinBean.h"
#include "economy/coin/CoinMgr.h"
#include "economy/factory/FactoryDataMgr.h"
#include "economy/factory/FactoryMgr.h"
#include "economy/floor/ProductInfo.h"
#include "economy/hook/EconomyHooks.h"
#include "economy/offline/OfflineMgr.h"
#include "economy/upgrade/RefUpgrade.h"
#include "economy/upgrade/UpgradeMgr.h"
#include "data/DataMgr.h"
#include "framework/events/EventManager.h"
#include "framework/reactive/Simulation.h"
#include "platform/Clock.h"
#include "platform/Time.h"
#include "platform/scene/Scene.h"
#include "platform/store/PrefsStore.h"
#include "refdata/loader/D2TableMgr.h"
#include "refdata/tables/RefFactory.h"
#include "refdata/tables/RefFloor.h"

#include <gtest/gtest.h>

#include <string>

namespace EconomyTest {

// Two factories of ten floors. Factory 1 unlocks for 0 (it is the first-run
// factory), factory 2 for 1e15. Floor 2 of factory 1 has a 5-minute timer,
// every other floor unlocks at once. LapTime 4 and PinNum 2 make the unit
// price P / 5.
inline std::string FactoryTable() {
    return "factories\nIndex\tTemplateName\tFactoryType\tUnlockCost\n"
           "1\tFac1\tA\t1000\n"
           "2\tFac2\tB\t1e15\n";
}

inline std::string FloorTable() {
    std::string text = "floors\nFloorID\tFactory\tFloorNum\tUnlockTime\tTemplate\tProductTemplate\tEntrance\t"
                       "EntranceR\tStairUp\tStairUpR\tLapTime\tPinNum\n";
    for (int fac = 1; fac <= 2; ++fac) {
        for (int num = 1; num <= 10; ++num) {
            int floorID = (fac - 1) * 10 + num;
            int unlockMinutes = (fac == 1 && num == 2) ? 5 : 0;
            text += std::to_string(floorID) + "\t" + std::to_string(fac) + "\t" + std::to_string(num) + "\t" +
                    std::to_string(unlockMinutes) + "\tLand\tProd\t0.5\t0.5\t0.6\t0.6\t4\t2\n";
        }
    }
    return text;
}

// The upgrade rows the buff and price tests use: time bonuses on factory 0,
// price and revenue on factory 1, conveyor speed on factory 2.
inline std::string UpgradeTable() {
    return "upgrades\nIndex\tFactoryID\tUpgradeType\tName\tIconStr\tDesc\tBaseCost\tProfit\tProfitType\tMax\tGrindRate\n"
           "1\t0\tEpic\tBoost\tb\t{0}\t5\t1\tBoostTime\t5\t2\n"
           "2\t0\tEpic\tAuto\ta\t{0}\t5\t1\tAutoCollectTime\t5\t2\n"
           "3\t1\tCommon\tPrice\tp\t{0}\t10\t0.5\tProductPrice\t10\t1\n"
           "4\t1\tCommon\tRevenue\tr\t{0}\t10\t0.25\tRevenue\t10\t1\n"
           "5\t2\tCommon\tSpeed\ts\t{0}\t10\t0.1\tConveyorSpeed\t10\t1\n"
           "6\t0\tCommon\tResearch\tc\t{0}\t10\t0.05\tResearchCost\t3\t1\n";
}

template <typename V>
void LoadTable(const std::string& name, const std::string& text) {
    auto& cache = V::cacheMap();
    cache.clear();
    Kiln::D2TableMgr::LoadByTable(cache, Kiln::D2TableMgr::LoadTableByText(name, text, 2, 3));
}

// A fresh in-memory store, fixture tables, a simulated wall clock and the
// managers built in the launcher's order. Restart() rebuilds the managers on
// the same store, as the next launch of the game would.
class EconomyFixture : public ::testing::Test {
protected:
    static constexpr double kStartClock = 63800000000.0; // some day in 2022

    void SetUp() override {
        // Whatever ran before in this process may have left managers listening.
        Tallow::EventManager::Clear();
        Kiln::EconomyHooks::Bound() = {};
        Engine::PrefsStore::SetCurrent(&mStore);
        Engine::Scene::SetCurrent(&mScene);
        Engine::Time::Reset();
        Engine::Clock::Reset();
        Engine::Clock::UseSimulated(kStartClock);
        LoadTable<Kiln::RefFactory>("factory", FactoryTable());
        LoadTable<Kiln::RefFloor>("floor", FloorTable());
        LoadTable<Kiln::RefUpgrade>("upgrade", UpgradeTable());
        Start();
    }

    void TearDown() override {
        Tallow::EventManager::Clear();
        Tallow::Simulation::Clear();
        Kiln::EconomyHooks::Bound() = {};
        mScene.Clear();
        Engine::Scene::SetCurrent(nullptr);
        Kiln::FactoryMgr::DestroyInstance();
        Engine::Clock::Reset();
        Engine::Time::Reset();
        Engine::PrefsStore::SetCurrent(nullptr);
    }

    void Start() {
        Kiln::ProductInfo::SID(0);
        Kiln::DataMgr::Instance()->Init("Kiln");
        Kiln::EconomyHooks::Bound().ShowTip = [this](const std::string& term) { mTips.push_back(term); };
        Kiln::BufferMgr::Create();
        Kiln::CoinMgr::Create();
        Kiln::UpgradeMgr::Create();
        Kiln::OfflineMgr::Create();
        BeforeFactoryModel();
        Kiln::FactoryDataMgr* model = Kiln::FactoryDataMgr::Create();
        Kiln::FactoryMgr::Instance()->RegIncome(model);
        Kiln::FactoryMgr::Instance()->RegFactory(model);
    }

    // Managers the floors must see when they are built (the meta layer's),
    // created after the economy's own as the launcher does.
    virtual void BeforeFactoryModel() {}

    // Managers of the previous run keep living (singletons are never torn
    // down); their listeners are dropped as a new process would not have them.
    void Restart() {
        Tallow::EventManager::Clear();
        Tallow::Simulation::Clear();
        Kiln::FactoryMgr::DestroyInstance();
        Start();
    }

    // One frame of dt seconds: the launcher's tick order for the economy.
    void Frame(float dt) {
        Engine::Time::BeginFrame(dt);
        Engine::Clock::Advance(dt);
        Tallow::Simulation::Tick();
        Kiln::BufferMgr::Instance()->LogicUpdate();
        Kiln::CoinMgr::Instance()->LogicUpdate();
        Kiln::FactoryDataMgr::Instance()->LogicUpdate();
    }
    void Run(float seconds, float dt = 0.1f) {
        int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) Frame(dt);
    }

    Kiln::FactoryDataMgr& Model() { return *Kiln::FactoryDataMgr::Instance(); }
    Kiln::FactoryInfo& Factory(int id) { return *Model().FactoryOfID(id); }
    Kiln::FloorInfo& Floor(int facID, int floorID) { return *Factory(facID).FloorInfoOfID(floorID); }
    double Coins() { return Kiln::CoinMgr::Instance()->mCoin(); }
    void SetCoins(double v) { Kiln::CoinMgr::Instance()->mCoinBean()->ForceSetCoin(v); }

    // The global data's diamond balance, which floors and upgrades spend.
    double Diamonds() { return Kiln::DataMgr::Instance()->mDiamond(); }
    void SetDiamonds(double v) { Kiln::DataMgr::Instance()->AddDiamond(v - Diamonds()); }

    Engine::PrefsStore mStore;
    Engine::Scene mScene;
    std::vector<std::string> mTips;
};

} // namespace EconomyTest
