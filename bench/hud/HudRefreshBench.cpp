#include "../util/AllocCounter.h"

#include "app/GameSession.h"
#include "app/Options.h"
#include "economy/buff/BufferMgr.h"
#include "economy/coin/CoinMgr.h"
#include "hud/main/MainWindow.h"
#include "meta/messages/CoinWindow.h"
#include "platform/Log.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr float kDt = 1.0f / 60.0f;

// The headless game past its start, the main window and the balance bar
// open, every buff running so its timer shows: each text the half-second
// refresh writes is on screen.
struct HudStage {
    Kiln::App::GameSession session;
    std::filesystem::path dir;
    bool ready = false;

    HudStage() {
        Engine::Log::SetStderrLevel(Engine::LogLevel::Error);
        dir = std::filesystem::temp_directory_path() / ("kiln-hud-bench-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        Kiln::App::Options options;
        options.headless = true;
        options.dataDir = dir.string();
        std::string error;
        if (!session.Start(options, error)) return;
        for (int i = 0; i < 600 && !Kiln::App::GameSession::Started(); ++i) session.Frame(kDt);
        Kiln::BufferMgr::Instance()->OpenBoost();
        Kiln::BufferMgr::Instance()->OpenAutoCollect();
        Kiln::BufferMgr::Instance()->OpenProfitBuff(-1);
        for (int i = 0; i < 30; ++i) session.Frame(kDt);
        ready = Kiln::MainWindow::Instance() && Kiln::CoinWindow::Instance();
    }
    ~HudStage() {
        session.Quit();
        std::filesystem::remove_all(dir);
    }
};

// One half-second pass of the interface: the pile, income, balance and the
// three buff timers written again. Between passes, outside the figures, the
// game plays half a second and the balance grows, so the texts change as
// they do on screen. Goal: no allocation in the pass once warm.
void BM_HudRefresh(benchmark::State& state) {
    // Its own game, gone when the figures are taken: two live games in one
    // process would share their managers, and the next benchmark starts one.
    HudStage stage;
    if (!stage.ready) {
        state.SkipWithError("the main window did not open");
        return;
    }
    Kiln::MainWindow* main = Kiln::MainWindow::Instance();
    Kiln::CoinWindow* balance = Kiln::CoinWindow::Instance();
    Kiln::CoinMgr* coins = Kiln::CoinMgr::Instance();
    auto refresh = [&] {
        main->Refresh();
        balance->Refresh();
    };
    // Warm: the texts have been written once.
    refresh();
    uint64_t allocs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        coins->AddCoin(coins->mCoin() * 0.01 + 1234.0);
        stage.session.Frame(Kiln::MainWindow::kRefreshSecs);
        state.ResumeTiming();
        const uint64_t before = BenchAllocCount();
        refresh();
        allocs += BenchAllocCount() - before;
    }
    state.counters["allocs_per_refresh"] =
        benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_HudRefresh)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
