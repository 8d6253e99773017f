#pragma once

#include "app/GameControl.h"
#include "app/Options.h"
#include "platform/SleepDetector.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {
class InstanceLock;
class PrefsStore;
class Scene;
} // namespace Engine

namespace Kiln::App {

// One run of the game: claims the data directory, opens the save, builds the
// first scene with the launcher, runs frames and quits the way the
// application would (quit notice, save, flush).
class GameSession : public GameControl {
public:
    GameSession();
    ~GameSession() override;
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The data directory claimed, the log and the save opened, the backup
    // taken: touches nothing but its own files and the log, so it may run
    // on another thread while the window opens. On failure `error` is a
    // sentence for stderr.
    bool Open(const Options& options, std::string& error);
    // Everything that must hold before the first frame (Open first, unless
    // it already ran). On failure `error` is a sentence for stderr and
    // nothing of the save has been touched.
    bool Start(const Options& options, std::string& error);

    void StepFrame() override { Frame(static_cast<float>(mDt)); }
    // Called once a frame by the loops that play in real time: a machine
    // that slept under the running game is time away, paid as such.
    void NoteRealTimeFrame();
    void SetFocus(bool focus) override;
    void RequestQuit() override { mQuit = true; }
    bool QuitRequested() const override;
    double FrameDelta() const override { return mDt; }

    // Runs the headless game as the options say; returns the exit code.
    int RunHeadless(const Options& options);
    // The quit notice, save and flush; safe to call twice.
    void Quit();

    static void InstallSignalHandlers();

    // One frame of the game with the given delta (the windowed loop drives
    // the session through this).
    void Frame(float dt);
    Engine::Scene& CurrentScene() { return *mScene; }
    // The start sequence has finished (tables, managers, status Ready).
    static bool Started();
    // The last Frame handed the heap's free pages back: the moment for the
    // window to hand back what its driver no longer needs as well.
    bool TrimmedLastFrame() const { return mTrimmedLastFrame; }

private:
    // Hands the heap's free pages back to the system a while after the start
    // and then now and then.
    void TrimHeapNowAndThen();
    static constexpr int kFramesBeforeFirstTrim = 120;
    static constexpr int kFramesBetweenTrims = 600;

    // The rolling backup at start: before a version upgrade, else hourly.
    void BackUpSave(const std::filesystem::path& dataDir);

    double mDt = 1.0 / 60.0;
    bool mQuit = false;
    bool mQuitDone = false;
    bool mFocus = true;
    bool mOpened = false;
    int mFramesSinceTrim = 0;
    bool mTrimmedOnce = false;
    bool mTrimmedLastFrame = false;
    std::unique_ptr<Engine::InstanceLock> mLock;
    std::unique_ptr<Engine::PrefsStore> mStore;
    std::unique_ptr<Engine::Scene> mScene;
    Engine::SleepDetector mSleep;
};

} // namespace Kiln::App
