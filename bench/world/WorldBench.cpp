#include "app/GameSession.h"
#include "app/Options.h"
#include "economy/factory/FactoryDataMgr.h"
#include "economy/factory/FactoryInfo.h"
#include "economy/floor/FloorInfo.h"
#include "framework/events/EventManager.h"
#include "framework/events/game/LGEventCollectForViewTrigger.h"
#include "platform/Log.h"
#include "platform/render/Pictures.h"
#include "world/factory/Factory.h"
#include "world/floor/Floor.h"
#include "world/view/GameViewMgr.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

// The whole headless game with a full first factory: ten floors of ten
// products, coins in flight, earn texts rising, the car on its trips.
class FullFactory {
public:
    // `pictures`: whether the work that only feeds pictures runs (a windowed
    // game: logic and view update) or rests (a headless run, never drawn).
    explicit FullFactory(bool pictures) {
        Engine::Log::SetStderrLevel(Engine::LogLevel::Error);
        mDir = std::filesystem::temp_directory_path() / ("kiln-world-bench-" + std::to_string(getpid()));
        std::filesystem::remove_all(mDir);
        Kiln::App::Options options;
        options.headless = true;
        options.seconds = 1.0;
        options.dataDir = mDir.string();
        std::string error;
        if (!mSession.Start(options, error)) return;
        Engine::Pictures::Seen(pictures);
        for (int i = 0; i < 600 && !Kiln::App::GameSession::Started(); ++i) mSession.Frame(kDt);
        Kiln::FactoryInfo* factory = Kiln::FactoryDataMgr::Instance()->CurFactoryInfo();
        for (int id = 1; id <= 10; ++id) {
            factory->FloorInfoOfID(id)->OnSuccessUnlocked();
            mSession.Frame(kDt);
        }
        // Past the start: products spread over their paths, coins in the pipe.
        mSession.RunSeconds(20.0);
        // After other benchmarks' games in the same process the view may not
        // have come up: that is reported, not dereferenced.
        const Factory* view = GameViewMgr::HasInstance() ? GameViewMgr::Instance()->mCurFacView : nullptr;
        mReady = view && view->mFloorViews.size() == 10;
    }
    ~FullFactory() {
        mSession.Quit();
        std::filesystem::remove_all(mDir);
    }

    static constexpr float kDt = 1.0f / 60.0f;
    Kiln::App::GameSession mSession;
    std::filesystem::path mDir;
    bool mReady = false;
};

// Kept out of line so that an instruction counter can collect exactly the
// measured frames (valgrind --tool=callgrind --toggle-collect='*MeasuredFrame*').
[[gnu::noinline]] void MeasuredFrame(Kiln::App::GameSession& session) { session.Frame(FullFactory::kDt); }

void BM_FullFactoryFrame(benchmark::State& state) {
    // One game per run, ended when the run ends: a game kept for the whole
    // process would be torn down after the managers it uses at exit.
    FullFactory game(state.range(0) != 0);
    if (!game.mReady) {
        state.SkipWithError("the full factory did not come up");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        // A collect every five seconds keeps the car driving.
        if (++frame % 300 == 0) Tallow::EventManager::Broadcast(Tallow::LGEventCollectForViewTrigger());
        MeasuredFrame(game.mSession);
    }
    size_t products = 0;
    size_t coins = 0;
    for (const Floor* f : GameViewMgr::Instance()->mCurFacView->mFloorViews) {
        products += f->mProducts.size();
        coins += f->mCoinList.size();
    }
    state.counters["products"] = static_cast<double>(products);
    state.counters["coins"] = static_cast<double>(coins);
    state.counters["texts"] = static_cast<double>(GameViewMgr::Instance()->mCurFacView->mEarnProxyList.size());
}
BENCHMARK(BM_FullFactoryFrame)->ArgName("pictures")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

} // namespace
