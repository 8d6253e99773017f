#include "backend/game/GameWindow.h"
#include "GameWindowStage.h"
#include "data/DataMgr.h"
#include "framework/ui/WindowMgr.h"
#include "StagedGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>

namespace {

// A window of the settings over a fresh game, in one language, drawn once its
// opening animation has ended.
class SettingsScreenshotTest : public KilnTest::GameWindowStage<::testing::TestWithParam<std::tuple<std::string, std::string>>> {};

TEST_P(SettingsScreenshotTest, WindowMatchesTheReference) {
    const auto& [window, language] = GetParam();
    const std::string name = "settings_" + window + "_" + language;
    KilnTest::StagedGame game(*sWindow, name);
    std::string error;
    ASSERT_TRUE(game.Start(error)) << error;
    Kiln::DataMgr::Instance()->mLaungue(language);
    // Music off, so both looks of a switch are in the picture.
    Kiln::DataMgr::Instance()->ToggleMusic();
    if (window != "RateWindow") Tallow::WindowMgr::Instance()->OpenWindow("SettingsWindow");
    if (window != "SettingsWindow") Tallow::WindowMgr::Instance()->OpenWindow(window);
    game.Settle(45);
    ASSERT_TRUE(Tallow::WindowMgr::Instance()->IsOpen(window));
    EXPECT_TRUE(game.DrawMatchesReference());
}

INSTANTIATE_TEST_SUITE_P(WindowsAndLanguages, SettingsScreenshotTest,
                         ::testing::Combine(::testing::Values("SettingsWindow", "LanguagesWindow", "RateWindow"),
                                            ::testing::Values("English", "Chinese")),
                         [](const auto& info) { return std::get<0>(info.param) + std::get<1>(info.param); });

} // namespace
