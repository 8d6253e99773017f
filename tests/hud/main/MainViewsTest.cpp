#include "world/WorldFixture.h"

#include "framework/camera/CameraMgr.h"
#include "framework/ui/KyButton.h"
#include "hud/main/MainWindow.h"
#include "meta/missions/MissionMgr.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace {

using Kiln::MainWindow;

class MainViewsTest : public KilnTest::WorldFixture {
protected:
    MainWindow* Main() { return MainWindow::Instance(); }
    int LogCount(const std::string& needle) {
        const std::string tail = Run("log TAIL 200");
        int n = 0;
        for (size_t at = tail.find(needle); at != std::string::npos; at = tail.find(needle, at + 1)) ++n;
        return n;
    }
};

// The hint aims at the start plus 20 per open floor, shows while the camera
// is more than 5 from it and the next floor can be paid, and its click
// takes the camera there.
TEST_F(MainViewsTest, CameraHintJumpsToTheFloorThatCanBeUnlocked) {
    Kiln::MainTopView& top = Main()->mMainTopView;
    ASSERT_NE(top.mBtnUnlockFloor, nullptr);
    ASSERT_EQ(Run("unlock 1"), "true");
    Frames(40);
    EXPECT_FALSE(top.mBtnUnlockFloor->gameObject()->activeSelf()); // floor 2 is not affordable yet
    Run("earn 1 2000");
    Run("collect");
    Frames(40);
    EXPECT_FLOAT_EQ(top.mTargetX, top.mInitX + 20.0f);
    const bool away = Tallow::CameraMgr::Instance()->IsDeviateTarget(top.mTargetX, 5.0f);
    EXPECT_EQ(top.mBtnUnlockFloor->gameObject()->activeSelf(), away);
    ASSERT_TRUE(away) << "the camera starts at the first floor";
    ASSERT_EQ(Run("click Win_MainWindow/Root/Top/mBtnUnlockFloor"), "Win_MainWindow/Root/Top/mBtnUnlockFloor");
    Seconds(2.0);
    EXPECT_FALSE(Tallow::CameraMgr::Instance()->IsDeviateTarget(top.mTargetX, 5.0f));
    EXPECT_EQ(Run("visible Win_MainWindow/Root/Top/mBtnUnlockFloor"), "false");
}

// The wheel, shop and settings open their windows by name, each above the
// main window and closable again.
TEST_F(MainViewsTest, RightButtonsOpenTheirWindowsByName) {
    Kiln::MainRightView& right = Main()->mMainRightView;
    ASSERT_NE(right.btnSpin, nullptr);
    ASSERT_NE(right.btnShop, nullptr);
    ASSERT_NE(right.btnSettings, nullptr);
    const std::pair<const char*, const char*> buttons[] = {
        {"btnSettings", "SettingsWindow"}, {"btnSpin", "SpinWindow"}, {"btnShop", "ShopV2Window"}};
    for (const auto& [button, window] : buttons) {
        const std::string path = std::string("Win_MainWindow/Root/Right/") + button;
        ASSERT_EQ(Run("click " + path), path);
        Frames(30);
        EXPECT_TRUE(Tallow::WindowMgr::Instance()->IsOpen(window)) << button;
        Tallow::WindowMgr::Instance()->CloseWindow(window);
        Frames(30);
        EXPECT_FALSE(Tallow::WindowMgr::Instance()->IsOpen(window)) << button;
    }
}

// The side buttons and the tip row live in the main window's hosts for
// them; a new game has no declined offer and no tip waiting yet.
TEST_F(MainViewsTest, HostsForFlyButtonsAndTipsStartEmpty) {
    ASSERT_NE(Main()->mMainRightView.flyBtnRoot, nullptr);
    ASSERT_NE(Main()->mMainLeftView.tipRoot, nullptr);
    for (const char* button : {"btnCoins", "btnBoost", "btnAutoCollect", "btnProfit"})
        EXPECT_EQ(Run(std::string("visible Win_MainWindow/Root/Right/flyBtnRoot/") + button), "false") << button;
    // Only the hidden row template: no tip button cloned from it.
    EXPECT_EQ(Main()->mMainLeftView.tipRoot->childCount(), 1);
    EXPECT_EQ(Run("visible Win_MainWindow/Root/Tips/tipRoot/mTipItemTemplate"), "false");
}

// A mission to claim lights its dot at the next refresh, and the dot goes
// out once nothing is left to claim.
TEST_F(MainViewsTest, MissionDotFollowsWhatCanBeClaimed) {
    Kiln::MainBottomView& bottom = Main()->mMainBottomView;
    ASSERT_NE(bottom.goMissionHint, nullptr);
    Kiln::MissionMgr::Instance()->CompleteCount = 0;
    Frames(40);
    EXPECT_FALSE(bottom.goMissionHint->activeSelf());
    Kiln::MissionMgr::Instance()->CompleteCount = 2;
    Frames(40);
    EXPECT_TRUE(bottom.goMissionHint->activeSelf());
    Kiln::MissionMgr::Instance()->CompleteCount = 0;
    Frames(40);
    EXPECT_FALSE(bottom.goMissionHint->activeSelf());
}

} // namespace
