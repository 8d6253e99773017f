#include "app/AutomationDriver.h"
#include "backend/game/GameWindow.h"
#include "GameWindowStage.h"
#include "economy/factory/FactoryDataMgr.h"
#include "economy/factory/FactoryInfo.h"
#include "framework/camera/CameraMgr.h"
#include "hud/floor/FloorWindow.h"
#include "hud/floor/NewFloorWindow.h"
#include "StagedGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// What the player sees at one moment of play, set up by automation lines
// (and, for windows nothing in the game opens yet, by a call), in one of
// the two languages every text must read well in.
struct HudScene {
    std::string name;
    std::vector<std::string> lines;
    std::function<void()> open;
    // Past every opening animation and the camera's glide; a toast is taken
    // while it shows in full, before its fade.
    int settleFrames = 90;
};

const std::vector<std::string> kTwoFloors = {"unlock 1", "earn 1 2000", "collect", "unlock 2", "advance 6"};

std::vector<HudScene> Scenes() {
    std::vector<std::string> countdown = {"unlock 1", "earn 1 20000", "collect", "unlock 2", "frames 2",
                                          "earn 2 20000", "collect", "unlock 3", "advance 3"};
    std::vector<std::string> reset = {"unlock 1", "earn 1 100000", "earn 1 100000", "collect"};
    for (int i = 0; i < 24; ++i) reset.push_back("upgrade 1");
    reset.insert(reset.end(), {"frames 30", "click Win_NewFloorWindow/Root/BG/btnOK", "advance 1.5",
                               "click Win_AdScreenWindow/Root/closeBtn", "frames 30",
                               // Level 5 of floor 1 asked for a rating.
                               "click Win_RateWindow/Root/BG/btnNo", "frames 30", "click FloorUI/Panel/mBtnReset",
                               "frames 40"});
    return {
        {"main", kTwoFloors, {}},
        // The camera on the waiting floor's slot, as the camera hint takes it.
        {"unlock_countdown", countdown, [] { Tallow::CameraMgr::Instance()->ChangePosX(-43.0f + 20.0f * 2.0f); }},
        {"reset_window", reset, {}},
        // The advert forced ready: the floor panel offers it whatever the
        // machine's speed made of the network's warm-up.
        {"toast", {"ads ready", "unlock 1", "advance 2", "toast Msg_CheckFailed"}, {}, 40},
        {"advert_screen", {"ads ready", "unlock 1", "frames 30", "click FloorUI/Panel/mBtnUpgrade", "advance 1.5"}, {}},
        {"floor_window",
         {"unlock 1", "earn 1 50", "collect", "upgrade 1", "upgrade 1", "advance 1"},
         [] {
             Kiln::FactoryInfo* f = Kiln::FactoryDataMgr::Instance()->CurFactoryInfo();
             Kiln::FloorWindow::OpenWithData(f->FloorInfoOfID(1));
         }},
        {"new_floor_window", {"unlock 1", "advance 1"},
         [] { Kiln::NewFloorWindow::OpenWindow("Kiln/ShowProduct/ShowProduct_5", false); }},
    };
}

class HudScreenshotTest : public KilnTest::GameWindowStage<::testing::TestWithParam<std::tuple<int, std::string>>> {};

TEST_P(HudScreenshotTest, MatchesTheReference) {
    const auto& [index, language] = GetParam();
    const HudScene scene = Scenes()[static_cast<size_t>(index)];
    const std::string name = "hud_" + scene.name + "_" + (language == "English" ? "en" : "zh");
    Kiln::App::Options options;
    options.control = true;
    KilnTest::StagedGame game(*sWindow, name, options);
    std::string error;
    ASSERT_TRUE(game.Start(error)) << error;
    Kiln::App::AutomationDriver driver(game.Session());
    ASSERT_EQ(driver.Execute("language " + language).rfind("ok", 0), 0u);
    for (const std::string& line : scene.lines) {
        const std::string reply = driver.Execute(line);
        ASSERT_EQ(reply.rfind("ok", 0), 0u) << line << ": " << reply;
    }
    if (scene.open) scene.open();
    game.Settle(scene.settleFrames);
    EXPECT_TRUE(game.DrawMatchesReference());
}

INSTANTIATE_TEST_SUITE_P(Screens, HudScreenshotTest,
                         ::testing::Combine(::testing::Range(0, 7), ::testing::Values("English", "Chinese")),
                         [](const auto& info) {
                             return Scenes()[static_cast<size_t>(std::get<0>(info.param))].name + "_" +
                                    std::get<1>(info.param);
                         });

} // namespace
