#include "app/GameSession.h"
#include "app/Options.h"
#include "backend/game/GameWindow.h"
#include "GameWindowStage.h"
#include "backend/render/FrameImage.h"
#include "framework/debug/DebugMgr.h"
#include "framework/ui/WindowMgr.h"
#include "platform/automation/CommandRegistry.h"
#include "support/ScreenshotCompare.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

std::filesystem::path OutputDir() {
    std::filesystem::path dir = KILN_BACKEND_OUTPUT_DIR;
    std::filesystem::create_directories(dir);
    return dir;
}

// The mission and achievement windows in English and Chinese, and the
// developer overlay, each drawn over a fresh game played to the point the
// window has something to show.
class GoalsScreenshotTest : public KilnTest::GameWindowStage<::testing::TestWithParam<std::string>> {
protected:
    // Starts a game on a fresh save, switched to the language.
    bool Start(const std::string& name, const std::string& language, bool debug = false) {
        mName = name;
        mDataDir = OutputDir() / (name + "-data");
        std::filesystem::remove_all(mDataDir);
        Kiln::App::Options options;
        options.headless = true;
        options.debug = debug;
        options.dataDir = mDataDir.string();
        mSession = std::make_unique<Kiln::App::GameSession>();
        std::string error;
        if (!mSession->Start(options, error)) return false;
        for (int i = 0; i < 600 && !Kiln::App::GameSession::Started(); ++i) mSession->Frame(1.0f / 60.0f);
        mSession->RunFrames(2); // the mission slots fill one frame after the start
        return Kiln::App::GameSession::Started() && Run("language " + language);
    }
    bool Run(const std::string& line) {
        auto reply = Engine::CommandRegistry::Instance().Execute(line);
        EXPECT_TRUE(reply && reply->ok) << line << ": " << (reply ? reply->text : "no reply");
        return reply && reply->ok;
    }
    // Lets the windows finish opening, then draws and compares the frame.
    void ExpectFrame() {
        for (int i = 0; i < 40; ++i) {
            sWindow->PumpEvents();
            mSession->Frame(1.0f / 60.0f);
        }
        sWindow->Draw(mSession->CurrentScene());
        const Engine::FrameImage frame = sWindow->Capture();
        ASSERT_FALSE(frame.Empty());
        EXPECT_TRUE(KilnTest::ExpectMatchesReference(frame, (OutputDir() / (mName + ".png")).string(),
                                                     std::string(KILN_BACKEND_REFERENCE_DIR) + "/" + mName + ".png"));
    }
    void TearDown() override {
        if (mSession) mSession->Quit();
        mSession.reset();
        std::filesystem::remove_all(mDataDir);
    }

    std::unique_ptr<Kiln::App::GameSession> mSession;
    std::filesystem::path mDataDir;
    std::string mName;
};

// Floor 1 open and 8000 coins earned: the second mission can be claimed,
// the first two achievements of factory 1 are under way.
const char* kPlayed[] = {"unlock 1", "earn 1 1000", "collect"};

TEST_P(GoalsScreenshotTest, MissionWindow) {
    ASSERT_TRUE(Start("goals_missions_" + GetParam(), GetParam()));
    for (const char* line : kPlayed) ASSERT_TRUE(Run(line));
    ASSERT_TRUE(Run("click Win_MainWindow/Root/Bottom/Bar/btnMission"));
    ExpectFrame();
}

TEST_P(GoalsScreenshotTest, AchievementWindowAndCompletion) {
    ASSERT_TRUE(Start("goals_achievements_" + GetParam(), GetParam()));
    for (const char* line : kPlayed) ASSERT_TRUE(Run(line));
    ASSERT_TRUE(Run("click Win_MainWindow/Root/Bottom/Bar/btnAchievement"));
    ExpectFrame();
    mName = "goals_achievement_complete_" + GetParam();
    ASSERT_TRUE(Run("click Win_AchievementV2Window/Root/BG/List/Content/AchievementItem_0/Bg/btnClaim"));
    ExpectFrame();
}

INSTANTIATE_TEST_SUITE_P(Languages, GoalsScreenshotTest, ::testing::Values("English", "Chinese"),
                         [](const auto& info) { return info.param; });

// With --debug: the command list open over the factory, the frame rate, and
// the triangle counts over the meshes.
TEST_F(GoalsScreenshotTest, DebugOverlay) {
    ASSERT_TRUE(Start("goals_debug_overlay", "English", true));
    ASSERT_TRUE(Run("unlock 1"));
    Tallow::DebugMgr::Instance()->isOpen = true;
    ASSERT_TRUE(Run("debug 面数调试"));
    mSession->RunFrames(70);
    ExpectFrame();
}

} // namespace
