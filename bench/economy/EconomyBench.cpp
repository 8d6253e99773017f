#include "economy/buff/BufferMgr.h"
#include "economy/coin/CoinMgr.h"
#include "economy/factory/FactoryDataMgr.h"
#include "economy/factory/FactoryMgr.h"
#include "economy/hook/EconomyHooks.h"
#include "economy/upgrade/RefUpgrade.h"
#include "economy/upgrade/UpgradeInfo.h"
#include "economy/upgrade/UpgradeMgr.h"
#include "framework/events/EventManager.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/scene/Scene.h"
#include "platform/store/PrefsStore.h"
#include "refdata/loader/D2TableMgr.h"
#include "refdata/tables/RefFactory.h"
#include "refdata/tables/RefFloor.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Six factories of ten floors, every floor unlocked, on an in-memory store,
// in a scene of its own. Built for one benchmark run and taken down after
// it: a game started later in the same process (the world benchmark) must
// find no manager, table row or scene object of this one. The global data
// manager that the factory model reaches lives in this scene and goes with
// it; kept for the whole process it was adopted by the next game, which
// then saw its status already Ready and never built its factory view.
class Economy {
public:
    Economy() {
        Engine::Log::SetStderrLevel(Engine::LogLevel::Error);
        Tallow::EventManager::Clear();
        Kiln::EconomyHooks::Bound() = {};
        Engine::PrefsStore::SetCurrent(&mStore);
        Engine::Scene::SetCurrent(&mScene);
        Engine::Clock::UseSimulated(63800000000.0);
        std::string factories = "f\nIndex\tTemplateName\tFactoryType\tUnlockCost\n";
        std::string floors = "f\nFloorID\tFactory\tFloorNum\tUnlockTime\tTemplate\tProductTemplate\tEntrance\tEntranceR\t"
                             "StairUp\tStairUpR\tLapTime\tPinNum\n";
        for (int fac = 1; fac <= 6; ++fac) {
            factories += std::to_string(fac) + "\tF\tA\t1000\n";
            for (int num = 1; num <= 10; ++num) {
                floors += std::to_string((fac - 1) * 10 + num) + "\t" + std::to_string(fac) + "\t" +
                          std::to_string(num) + "\t0\tL\tP\t0.5\t0.5\t0.6\t0.6\t4\t2\n";
            }
        }
        std::string upgrades =
            "u\nIndex\tFactoryID\tUpgradeType\tName\tIconStr\tDesc\tBaseCost\tProfit\tProfitType\tMax\tGrindRate\n";
        for (int i = 1; i <= 30; ++i) {
            upgrades += std::to_string(i) + "\t" + std::to_string(i % 7) + "\tCommon\tN\tI\t{0}\t10\t0.1\t" +
                        (i % 2 ? "ProductPrice" : "Revenue") + "\t20\t1\n";
        }
        Load<Kiln::RefFactory>(factories);
        Load<Kiln::RefFloor>(floors);
        Load<Kiln::RefUpgrade>(upgrades);
        Kiln::BufferMgr::Create();
        Kiln::CoinMgr::Create();
        Kiln::UpgradeMgr::Create();
        Kiln::FactoryDataMgr* model = Kiln::FactoryDataMgr::Create();
        Kiln::FactoryMgr::Instance()->RegIncome(model);
        Kiln::FactoryMgr::Instance()->RegFactory(model);
        for (auto& [id, factory] : model->mFactoryDic) {
            factory->mKeyUnlocked.Val(true);
            for (auto& [floorID, floor] : factory->mFloorDic) {
                floor->OnSuccessUnlocked();
                floor->mStateUnitPrice.Val();
            }
        }
    }
    ~Economy() {
        Tallow::EventManager::Clear();
        Kiln::EconomyHooks::Bound() = {};
        mScene.Clear();
        Engine::Scene::SetCurrent(nullptr);
        Kiln::FactoryDataMgr::DestroyInstance();
        Kiln::UpgradeMgr::DestroyInstance();
        Kiln::CoinMgr::DestroyInstance();
        Kiln::BufferMgr::DestroyInstance();
        Kiln::FactoryMgr::DestroyInstance();
        Kiln::RefFactory::cacheMap().clear();
        Kiln::RefFloor::cacheMap().clear();
        Kiln::RefUpgrade::cacheMap().clear();
        Engine::Clock::Reset();
        Engine::PrefsStore::SetCurrent(nullptr);
    }

private:
    template <typename V>
    static void Load(const std::string& text) {
        V::cacheMap().clear();
        Kiln::D2TableMgr::LoadByTable(V::cacheMap(), Kiln::D2TableMgr::LoadTableByText("t", text, 2, 3));
    }
    Engine::PrefsStore mStore;
    Engine::Scene mScene;
};

void BM_FactoryModelLogicUpdate(benchmark::State& state) {
    Economy economy;
    Kiln::FactoryDataMgr* model = Kiln::FactoryDataMgr::Instance();
    for (auto _ : state) model->LogicUpdate();
}
BENCHMARK(BM_FactoryModelLogicUpdate);

// One research level: all 60 price values recompute (and log their line).
void BM_PriceRecomputeAllFloors(benchmark::State& state) {
    Economy economy;
    Kiln::UpgradeMgr* upgrades = Kiln::UpgradeMgr::Instance();
    for (auto _ : state) upgrades->mSubject.Notify();
}
BENCHMARK(BM_PriceRecomputeAllFloors);

// The same with the log file open, as in the game: every line is formatted
// and written (to /dev/null here, so the disk does not take part).
void BM_PriceRecomputeAllFloorsLogged(benchmark::State& state) {
    Economy economy;
    if (!Engine::Log::OpenFile("/dev/null")) {
        state.SkipWithError("cannot open /dev/null");
        return;
    }
    Kiln::UpgradeMgr* upgrades = Kiln::UpgradeMgr::Instance();
    for (auto _ : state) upgrades->mSubject.Notify();
    Engine::Log::OpenFile("");
}
BENCHMARK(BM_PriceRecomputeAllFloorsLogged);

// A real research level change of a row that applies everywhere: the
// cached sums are dropped and every price changes.
void BM_PriceResearchLevelChange(benchmark::State& state) {
    Economy economy;
    Kiln::UpgradeMgr* upgrades = Kiln::UpgradeMgr::Instance();
    Kiln::UpgradeInfo* row = nullptr;
    for (auto& [type, rows] : upgrades->upgradeDic)
        for (auto& info : rows)
            if (!row && info->mRefUpgrade->FactoryID == 0) row = info.get();
    if (!row) {
        state.SkipWithError("no row for every factory");
        return;
    }
    const int level = row->mLevel.Val();
    for (auto _ : state) {
        row->mLevel.Val(row->mLevel.Val() == level ? level + 1 : level);
        upgrades->mSubject.Notify();
    }
    row->mLevel.Val(level);
    upgrades->mSubject.Notify();
}
BENCHMARK(BM_PriceResearchLevelChange);

void BM_TriggerAddCoin(benchmark::State& state) {
    Economy economy;
    Kiln::FloorInfo* floor = Kiln::FactoryDataMgr::Instance()->FactoryOfID(3)->FloorInfoOfID(25);
    const glm::vec3 pos{1.0f, 2.0f, 3.0f};
    for (auto _ : state) floor->TriggerAddCoin(pos);
    benchmark::DoNotOptimize(floor->mFactoryInfo->mCoin());
}
BENCHMARK(BM_TriggerAddCoin);

} // namespace
