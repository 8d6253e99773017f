#pragma once

#include "app/GameSession.h"
#include "app/Options.h"
#include "backend/game/GameWindow.h"
#include "backend/render/FrameImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace KilnTest {

// Where the backend tests leave their frames, difference images and
// throwaway saves (made on first use).
std::filesystem::path BackendOutputDir();

// Writes the frame to the output directory as <name>.png (its difference
// image beside it on a mismatch) and holds it to reference/<name>.png.
::testing::AssertionResult MatchesBackendReference(const Engine::FrameImage& frame, const std::string& name);

// A fresh game on a save of its own, named after the picture it is for, run
// through the start sequence and drawn by the suite's window. The save is
// removed when the game goes, so a rerun never starts from an old one.
class StagedGame {
public:
    // `options` says what the run needs beyond the defaults (control, debug);
    // the game is always headless-driven and its save always fresh.
    StagedGame(Engine::GameWindow& window, std::string name, Kiln::App::Options options = {});
    ~StagedGame();
    StagedGame(const StagedGame&) = delete;
    StagedGame& operator=(const StagedGame&) = delete;

    // Starts the game and waits for Ready; on failure `error` says why.
    bool Start(std::string& error);
    Kiln::App::GameSession& Session() { return *mSession; }
    const std::string& Name() const { return mName; }

    // Frames at 1/60 s with the window's events pumped, as the windowed loop
    // runs them (opening animations, the camera's glide).
    void Settle(int frames);
    // Draws the current scene and reads the frame back.
    Engine::FrameImage Draw();
    // Draws and compares with the reference named after the game.
    ::testing::AssertionResult DrawMatchesReference() { return MatchesBackendReference(Draw(), mName); }

private:
    Engine::GameWindow& mWindow;
    std::string mName;
    std::filesystem::path mDataDir;
    Kiln::App::Options mOptions;
    // Gone before its save directory is removed.
    std::unique_ptr<Kiln::App::GameSession> mSession;
    bool mStarted = false;
};

} // namespace KilnTest
