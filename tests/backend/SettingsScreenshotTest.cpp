#include "app/GameSession.h"
#include "app/Options.h"
#include "backend/game/GameWindow.h"
#include "GameWindowStage.h"
#include "backend/render/FrameImage.h"
#include "data/DataMgr.h"
#include "framework/ui/WindowMgr.h"
#include "support/ScreenshotCompare.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>

namespace {

std::filesystem::path OutputDir() {
    std::filesystem::path dir = KILN_BACKEND_OUTPUT_DIR;
    std::filesystem::create_directories(dir);
    return dir;
}

// A window of the settings over a fresh game, in one language, drawn once its
// opening animation has ended.
class SettingsScreenshotTest : public KilnTest::GameWindowStage<::testing::TestWithParam<std::tuple<std::string, std::string>>> {
protected:
    void Frames(Kiln::App::GameSession& session, int n) {
        for (int i = 0; i < n; ++i) {
            sWindow->PumpEvents();
            session.Frame(1.0f / 60.0f);
        }
    }

};

TEST_P(SettingsScreenshotTest, WindowMatchesTheReference) {
    const auto& [window, language] = GetParam();
    const std::string name = "settings_" + window + "_" + language;
    const std::filesystem::path dataDir = OutputDir() / (name + "-data");
    std::filesystem::remove_all(dataDir);
    Kiln::App::Options options;
    options.headless = true;
    options.dataDir = dataDir.string();
    {
        Kiln::App::GameSession session;
        std::string error;
        ASSERT_TRUE(session.Start(options, error)) << error;
        for (int i = 0; i < 600 && !Kiln::App::GameSession::Started(); ++i) session.Frame(1.0f / 60.0f);
        ASSERT_TRUE(Kiln::App::GameSession::Started());
        Kiln::DataMgr::Instance()->mLaungue(language);
        // Music off, so both looks of a switch are in the picture.
        Kiln::DataMgr::Instance()->ToggleMusic();
        if (window != "RateWindow") Tallow::WindowMgr::Instance()->OpenWindow("SettingsWindow");
        if (window != "SettingsWindow") Tallow::WindowMgr::Instance()->OpenWindow(window);
        Frames(session, 45);
        ASSERT_TRUE(Tallow::WindowMgr::Instance()->IsOpen(window));
        sWindow->Draw(session.CurrentScene());
        const Engine::FrameImage frame = sWindow->Capture();
        ASSERT_FALSE(frame.Empty());
        EXPECT_TRUE(KilnTest::ExpectMatchesReference(frame, (OutputDir() / (name + ".png")).string(),
                                                     std::string(KILN_BACKEND_REFERENCE_DIR) + "/" + name + ".png"));
        session.Quit();
    }
    std::filesystem::remove_all(dataDir);
}

INSTANTIATE_TEST_SUITE_P(WindowsAndLanguages, SettingsScreenshotTest,
                         ::testing::Combine(::testing::Values("SettingsWindow", "LanguagesWindow", "RateWindow"),
                                            ::testing::Values("English", "Chinese")),
                         [](const auto& info) { return std::get<0>(info.param) + std::get<1>(info.param); });

} // namespace
