#include "backend/game/GameWindow.h"
#include "GameWindowStage.h"
#include "framework/debug/DebugMgr.h"
#include "framework/ui/WindowMgr.h"
#include "platform/automation/CommandRegistry.h"
#include "StagedGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// The mission and achievement windows in English and Chinese, and the
// developer overlay, each drawn over a fresh game played to the point the
// window has something to show.
class GoalsScreenshotTest : public KilnTest::GameWindowStage<::testing::TestWithParam<std::string>> {
protected:
    // Starts a game on a fresh save, switched to the language.
    bool Start(const std::string& name, const std::string& language, bool debug = false) {
        mName = name;
        Kiln::App::Options options;
        options.debug = debug;
        mGame = std::make_unique<KilnTest::StagedGame>(*sWindow, name, options);
        std::string error;
        if (!mGame->Start(error)) {
            ADD_FAILURE() << error;
            return false;
        }
        mGame->Session().RunFrames(2); // the mission slots fill one frame after the start
        return Run("language " + language);
    }
    bool Run(const std::string& line) {
        auto reply = Engine::CommandRegistry::Instance().Execute(line);
        EXPECT_TRUE(reply && reply->ok) << line << ": " << (reply ? reply->text : "no reply");
        return reply && reply->ok;
    }
    // Lets the windows finish opening, then draws and compares the frame.
    void ExpectFrame() {
        mGame->Settle(40);
        EXPECT_TRUE(KilnTest::MatchesBackendReference(mGame->Draw(), mName));
    }
    void TearDown() override { mGame.reset(); }

    std::unique_ptr<KilnTest::StagedGame> mGame;
    // The picture's name; one game can be drawn under two.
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
    mGame->Session().RunFrames(70);
    ExpectFrame();
}

} // namespace
