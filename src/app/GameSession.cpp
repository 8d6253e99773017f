#include "app/GameSession.h"

#include "app/AutomationDriver.h"
#include "hud/HudComponents.h"
#include "meta/ads/AdsComponents.h"
#include "widgets/WidgetsComponents.h"
#include "meta/messages/MessagesComponents.h"
#include "launch/FirstScene.h"
#include "launch/GameLaunch.h"
#include "launch/Init.h"
#include "framework/camera/CameraCommands.h"
#include "framework/camera/CameraComponents.h"
#include "framework/render/RenderHelperComponents.h"
#include "framework/ui/UiAutomation.h"
#include "framework/ui/WindowComponents.h"
#include "launch/LaunchAutomation.h"
#include "platform/motion/MotionComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/store/StoreAutomation.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/ResourceStore.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/Time.h"
#include "platform/scene/Scene.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/InstanceLock.h"
#include "platform/store/PrefsStore.h"
#include "world/WorldComponents.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <thread>

namespace Kiln::App {

namespace {

volatile std::sig_atomic_t sSignalled = 0;

constexpr int kMaxStartFrames = 600;

extern "C" void OnSignal(int) { sSignalled = 1; }

// Shipped data first, then what the build generated (sounds), so a modder's
// KILN_ASSETS folder can override both.
void SetUpAssetRoots() {
    std::vector<std::filesystem::path> roots;
    if (const char* custom = std::getenv("KILN_ASSETS"); custom && *custom) roots.emplace_back(custom);
    roots.emplace_back(KILN_SOURCE_ASSETS);
    roots.emplace_back(KILN_BUILD_ASSETS);
    Engine::ResourceStore::Instance().SetRoots(std::move(roots));
}

} // namespace

GameSession::GameSession() = default;

GameSession::~GameSession() {
    if (mScene) {
        mScene->Clear();
        Engine::Scene::SetCurrent(nullptr);
    }
    if (mStore) Engine::PrefsStore::SetCurrent(nullptr);
    Engine::AnalyticsService::Instance().Stop();
    Engine::Log::OpenFile("");
}

void GameSession::InstallSignalHandlers() {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
}

bool GameSession::QuitRequested() const { return mQuit || sSignalled != 0; }

bool GameSession::Start(const Options& options, std::string& error) {
    mDt = options.dt;
    auto dir = Engine::DataDirectory::Prepare(options.dataDir);
    if (!dir) {
        error = dir.error;
        return false;
    }
    mLock = Engine::InstanceLock::Acquire(dir.path, error);
    if (!mLock) return false;
    // One log per run, and the one before it kept for a bug report.
    std::error_code ignored;
    std::filesystem::rename(dir.path / "kiln.log", dir.path / "kiln.log.1", ignored);
    Engine::Log::OpenFile((dir.path / "kiln.log").string());
    mStore = Engine::PrefsStore::Open(dir.path, error);
    if (!mStore) return false;
    Engine::PrefsStore::SetCurrent(mStore.get());
    Engine::AnalyticsService::Instance().Start(dir.path.string());
    Engine::Log::Info("Kiln {} data directory {}", KILN_VERSION, dir.path.string());

    SetUpAssetRoots();

    // A bounded headless run is a simulation: its wall clock moves with the
    // frames, so "advance 3600" is an hour for every timer too. An open-ended
    // run is played in real time on the real clock.
    bool simulated = options.headless && (options.seconds || !options.script.empty() || options.control);
    if (simulated) Engine::Clock::UseSimulated(Engine::Clock::SystemLocalSecondsDouble());
    else Engine::Clock::UseSystem();
    Engine::Clock::Offset(options.clockOffset);

    Engine::Time::Reset();
    Kiln::Init::OnBeforeSceneLoadRuntimeMethod();
    mScene = std::make_unique<Engine::Scene>();
    Engine::Scene::SetCurrent(mScene.get());
    // Component types first: templates name them.
    Engine::RegisterMotionComponents();
    Engine::RenderComponents::Register();
    Tallow::WindowComponents::Register();
    Tallow::CameraComponents::Register();
    Tallow::RenderHelperComponents::Register();
    WorldComponents::Register();
    Kiln::WidgetsComponents::Register();
    Kiln::MessagesComponents::Register();
    Kiln::AdsComponents::Register();
    Kiln::HudComponents::Register();
    Engine::StoreAutomation::Register();
    Kiln::LaunchAutomation::Register();
    Tallow::UiAutomation::Register();
    Tallow::CameraCommands::Register();
    Tallow::UiAutomation::Install({[this](int frames) { RunFrames(frames); }, [this] { return mDt; }});
    Kiln::FirstScene::Build();
    return true;
}

void GameSession::Frame(float dt) { mScene->Tick(dt); }

bool GameSession::Started() { return Kiln::GameLaunch::HasInstance() && Kiln::GameLaunch::Instance()->inited; }

void GameSession::RunFrames(int count) {
    for (int i = 0; i < count && !QuitRequested(); ++i) Frame(static_cast<float>(mDt));
}

int GameSession::RunSeconds(double seconds) {
    // Whole frames of the fixed delta; the last one may overshoot by less
    // than a frame, which keeps every frame the same length.
    int frames = 0;
    double target = Engine::Time::unscaledTimeAsDouble() + seconds - 1e-9;
    while (Engine::Time::unscaledTimeAsDouble() < target && !QuitRequested()) {
        Frame(static_cast<float>(mDt));
        ++frames;
    }
    return frames;
}

void GameSession::SetFocus(bool focus) {
    if (focus == mFocus) return;
    mFocus = focus;
    if (Kiln::GameLaunch::HasInstance()) Kiln::GameLaunch::Instance()->OnApplicationFocus(focus);
}

void GameSession::Quit() {
    if (mQuitDone) return;
    mQuitDone = true;
    if (Kiln::GameLaunch::HasInstance()) Kiln::GameLaunch::Instance()->OnApplicationQuit();
    // The save event flushes through the global data; flushing here as well
    // costs nothing when it already has and keeps the promise when it has not.
    if (mStore && !mStore->Flush()) Engine::Log::Error("the save could not be written at quit");
}

int GameSession::RunHeadless(const Options& options) {
    int errors = 0;
    if (!options.script.empty() || options.control) {
        // Commands speak to a running game: let the start sequence finish
        // first (a few frames; bounded in case it never does).
        for (int i = 0; i < kMaxStartFrames && !Started() && !QuitRequested(); ++i)
            Frame(static_cast<float>(mDt));
        AutomationDriver driver(*this);
        if (options.control) {
            errors = driver.Run(std::cin, std::cout);
        } else {
            std::ifstream in(options.script);
            if (!in) {
                std::cerr << "kiln: cannot read the script " << options.script << "\n";
                Quit();
                return 2;
            }
            errors = driver.Run(in, std::cout);
        }
    } else if (options.seconds) {
        RunSeconds(*options.seconds);
    } else {
        // Open-ended: real time, until a signal or a quit.
        using Clock = std::chrono::steady_clock;
        auto next = Clock::now();
        auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(mDt));
        while (!QuitRequested()) {
            Frame(static_cast<float>(mDt));
            next += step;
            std::this_thread::sleep_until(next);
        }
    }
    Quit();
    // A script with failed lines still ran to its end; say so in the exit
    // code so that scenario runs notice.
    return errors > 0 ? 1 : 0;
}

} // namespace Kiln::App
