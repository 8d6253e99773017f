/*
 * Runs a whole game for a screenshot test on a throwaway save, from start sequence to captured
 * frame. Start must succeed before Settle or Draw is used, and the save directory lives as long as
 * the object.
 */
#include "StagedGame.h"

#include "support/ScreenshotCompare.h"

namespace KilnTest {

std::filesystem::path BackendOutputDir() {
    std::filesystem::path dir = KILN_BACKEND_OUTPUT_DIR;
    std::filesystem::create_directories(dir);
    return dir;
}

::testing::AssertionResult MatchesBackendReference(const Engine::FrameImage& frame, const std::string& name) {
    if (frame.Empty()) return ::testing::AssertionFailure() << "nothing was captured for " << name;
    return ExpectMatchesReference(frame, (BackendOutputDir() / (name + ".png")).string(),
                                  std::string(KILN_BACKEND_REFERENCE_DIR) + "/" + name + ".png");
}

// The directory is built from mName because name has already been moved from; this relies on mName
// being declared before mDataDir.
StagedGame::StagedGame(Engine::GameWindow& window, std::string name, Kiln::App::Options options)
    : mWindow(window), mName(std::move(name)), mDataDir(BackendOutputDir() / (mName + "-data")),
      mOptions(std::move(options)), mSession(std::make_unique<Kiln::App::GameSession>()) {
    mOptions.headless = true;
    mOptions.dataDir = mDataDir.string();
    std::filesystem::remove_all(mDataDir);
}

StagedGame::~StagedGame() {
    if (mStarted) mSession->Quit();
    mSession.reset();
    // The overload with an error code does not throw on a failed removal, which matters in a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(mDataDir, ignored);
}

bool StagedGame::Start(std::string& error) {
    if (!mSession->Start(mOptions, error)) return false;
    // Set before the wait, so a game that never reaches Ready in 600 frames, 10 seconds of game
    // time, is still quit.
    mStarted = true;
    for (int i = 0; i < 600 && !Kiln::App::GameSession::Started(); ++i) mSession->Frame(1.0f / 60.0f);
    if (!Kiln::App::GameSession::Started()) {
        error = "the start sequence did not reach Ready in 600 frames";
        return false;
    }
    return true;
}

void StagedGame::Settle(int frames) {
    for (int i = 0; i < frames; ++i) {
        mWindow.PumpEvents();
        mSession->Frame(1.0f / 60.0f);
    }
}

Engine::FrameImage StagedGame::Draw() {
    mWindow.Draw(mSession->CurrentScene());
    return mWindow.Capture();
}

} // namespace KilnTest
