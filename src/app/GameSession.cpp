#include "app/GameSession.h"

#include "app/AssetRoots.h"
#include "app/AutomationRunner.h"
#include "hud/HudComponents.h"
#include "meta/ads/AdsComponents.h"
#include "meta/achievements/AchievementComponents.h"
#include "meta/missions/MissionComponents.h"
#include "meta/fly/FlyComponents.h"
#include "meta/tips/TipComponents.h"
#include "widgets/WidgetsComponents.h"
#include "meta/messages/MessagesComponents.h"
#include "meta/offline/OfflineComponents.h"
#include "meta/research/ResearchComponents.h"
#include "meta/shop/ShopComponents.h"
#include "meta/settings/SettingsComponents.h"
#include "launch/FirstScene.h"
#include "launch/GameLaunch.h"
#include "launch/Init.h"
#include "framework/camera/CameraCommands.h"
#include "framework/debug/DebugMgr.h"
#include "framework/camera/CameraComponents.h"
#include "economy/hook/EconomyHooks.h"
#include "framework/events/EventManager.h"
#include "framework/pool/ObjectPool.h"
#include "framework/ui/WindowMgr.h"
#include "framework/render/RenderHelperComponents.h"
#include "framework/ui/UiAutomation.h"
#include "framework/ui/WindowComponents.h"
#include "launch/LaunchAutomation.h"
#include "platform/render/Pictures.h"
#include "platform/motion/MotionComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/store/StoreAutomation.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/ResourceStore.h"
#include "platform/templates/ResourceCache.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/Time.h"
#include "platform/scene/Scene.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/InstanceLock.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/StoreBackups.h"
#include "world/WorldComponents.h"

#include <malloc.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <cstdlib>
#include <thread>

namespace Kiln::App {

namespace {

volatile std::sig_atomic_t sSignalled = 0;

extern "C" void OnSignal(int) { sSignalled = 1; }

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

void GameSession::BackUpSave(const std::filesystem::path& dataDir) {
    // A new version may change what the save holds: keep the old one first.
    const std::string stored = mStore->GetString("Game_Version", "");
    const bool upgrade = !stored.empty() && stored != KILN_VERSION;
    Engine::StoreBackups backups(dataDir);
    std::string error;
    const bool ok = upgrade ? backups.Take(*mStore, "before version upgrade", error)
                            : backups.TakeIfDue(*mStore, static_cast<int64_t>(std::time(nullptr)), error);
    if (!ok) Engine::Log::Error("The save could not be backed up: {}", error);
}

bool GameSession::Open(const Options& options, std::string& error) {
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
    BackUpSave(dir.path);
    Engine::AnalyticsService::Instance().Start(dir.path.string());
    Engine::Log::Info("Kiln {} data directory {}", KILN_VERSION, dir.path.string());
    mOpened = true;
    return true;
}

bool GameSession::Start(const Options& options, std::string& error) {
    if (!mOpened && !Open(options, error)) return false;

    Engine::ResourceStore::Instance().SetRoots(AssetRoots::Search());
    // A game starts from nothing: templates read through other roots, and a
    // pool or window list that an earlier game in this process filled
    // (remembering its missing templates), must not stand for this one's.
    Engine::ResourceCache::Instance().Clear();
    Tallow::ObjectPool::DestroyInstance();
    Tallow::WindowMgr::DestroyInstance();

    // A bounded headless run is a simulation: its wall clock moves with the
    // frames, so "advance 3600" is an hour for every timer too. An open-ended
    // run is played in real time on the real clock.
    bool simulated = options.headless && (options.seconds || !options.script.empty() || options.control);
    if (simulated) Engine::Clock::UseSimulated(Engine::Clock::SystemLocalSecondsDouble());
    else Engine::Clock::UseSystem();
    Engine::Clock::Offset(options.clockOffset);

    Engine::Time::Reset();
    // A headless run bounded by seconds or a script is played by the
    // headless loop, which draws no frame: what only feeds its pictures may
    // rest. Other sessions may be drawn by whoever runs them.
    Engine::Pictures::Seen(!(options.headless && (options.seconds || !options.script.empty())));
    Tallow::DebugMgr::SetDebug(options.debug);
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
    Kiln::MissionComponents::Register();
    Kiln::AchievementComponents::Register();
    Kiln::SettingsComponents::Register();
    Kiln::FlyComponents::Register();
    Kiln::TipComponents::Register();
    Kiln::HudComponents::Register();
    Kiln::ResearchComponents::Register();
    Kiln::OfflineComponents::Register();
    Kiln::ShopComponents::Register();
    Engine::StoreAutomation::Register();
    Kiln::LaunchAutomation::Register();
    Tallow::UiAutomation::Register();
    Tallow::CameraCommands::Register();
    Tallow::UiAutomation::Install({[this](int frames) { RunFrames(frames); }, [this] { return mDt; }});
    Kiln::FirstScene::Build();
    return true;
}

void GameSession::Frame(float dt) {
    mScene->Tick(dt);
    mTrimmedLastFrame = false;
    if (Started()) TrimHeapNowAndThen();
}

void GameSession::TrimHeapNowAndThen() {
    // The start's scratch (tables read, templates parsed, the driver's first
    // shader builds for the opening frames) leaves freed pages inside the
    // heap that malloc keeps mapped; they go back to the system once the game
    // has run its first seconds, and again every ten seconds or so of frames
    // (the frames' own churn touches freed pages again; a trim of the full
    // factory's heap takes one to two milliseconds).
    if (++mFramesSinceTrim < (mTrimmedOnce ? kFramesBetweenTrims : kFramesBeforeFirstTrim)) return;
    mFramesSinceTrim = 0;
    mTrimmedOnce = true;
    mTrimmedLastFrame = true;
    const auto began = std::chrono::steady_clock::now();
    malloc_trim(0);
    Engine::Log::Debug("Heap trimmed in {:.2f} ms",
                       std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
}

bool GameSession::Started() { return Kiln::GameLaunch::HasInstance() && Kiln::GameLaunch::Instance()->inited; }

void GameSession::SetFocus(bool focus) {
    if (focus == mFocus) return;
    mFocus = focus;
    if (Kiln::GameLaunch::HasInstance()) Kiln::GameLaunch::Instance()->OnApplicationFocus(focus);
}

void GameSession::NoteRealTimeFrame() {
    const int64_t slept = mSleep.Frame();
    if (slept > 0 && Started()) Kiln::GameLaunch::Instance()->OnTimeAway(slept);
}

void GameSession::Quit() {
    if (mQuitDone) return;
    mQuitDone = true;
    if (Kiln::GameLaunch::HasInstance()) Kiln::GameLaunch::Instance()->OnApplicationQuit();
    // The save event flushes through the global data; flushing here as well
    // costs nothing when it already has and keeps the promise when it has not.
    if (mStore && !mStore->Flush()) Engine::Log::Error("the save could not be written at quit");
    // The game is over: none of its managers may hear another event or be
    // reached through a hook, even when this process goes on (tests, tools)
    // and loads the tables again.
    Tallow::EventManager::Clear();
    Kiln::EconomyHooks::Bound() = {};
    Engine::Pictures::Seen(true);
}

int GameSession::RunHeadless(const Options& options) {
    int code = 0;
    if (WantsAutomation(options)) {
        code = RunAutomation(*this, options);
    } else if (options.seconds) {
        RunSeconds(*options.seconds);
    } else {
        // Open-ended: real time, until a signal or a quit.
        using Clock = std::chrono::steady_clock;
        auto next = Clock::now();
        auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(mDt));
        while (!QuitRequested()) {
            NoteRealTimeFrame();
            StepFrame();
            next += step;
            std::this_thread::sleep_until(next);
        }
    }
    Quit();
    return code;
}

} // namespace Kiln::App
