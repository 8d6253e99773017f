#include "app/GameSession.h"
#include "app/Options.h"
#include "backend/game/GameWindow.h"
#include "GameWindowStage.h"
#include "backend/render/FrameImage.h"
#include "economy/factory/FactoryDataMgr.h"
#include "economy/factory/FactoryInfo.h"
#include "economy/floor/FloorInfo.h"
#include "framework/camera/CameraMgr.h"
#include "support/ScreenshotCompare.h"
#include "world/factory/Factory.h"
#include "world/view/GameViewMgr.h"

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

// A factory with some floors unlocked, played for a few seconds so that
// products spread over their paths, then drawn with the camera on the top
// floor.
class WorldScreenshotTest : public KilnTest::GameWindowStage<::testing::TestWithParam<std::pair<int, int>>> {};

TEST_P(WorldScreenshotTest, FactoryWithFloorsMatchesTheReference) {
    const auto [factory, floors] = GetParam();
    const std::string name = "world_factory" + std::to_string(factory) + "_floors" + std::to_string(floors);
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
        Kiln::FactoryDataMgr* model = Kiln::FactoryDataMgr::Instance();
        for (int id = 2; id <= factory; ++id) {
            model->FactoryOfID(id)->Init();
            model->NextFactor(true);
        }
        ASSERT_EQ(model->CurFacID(), factory);
        const int base = (factory - 1) * 10;
        // Paid for and waited out as the model's own success steps do.
        for (int f = 1; f <= floors; ++f) {
            model->CurFactoryInfo()->FloorInfoOfID(base + f)->OnSuccessUnlocked();
            session.RunFrames(2);
        }
        ASSERT_EQ(GameViewMgr::Instance()->mCurFacView->mFloorViews.size(), static_cast<size_t>(floors));
        session.RunSeconds(8.0);
        // The top floor in the middle of the screen, as a player scrolls to it.
        Tallow::CameraMgr::Instance()->ChangePosX(-43.0f + 20.0f * static_cast<float>(floors - 1));
        for (int i = 0; i < 90; ++i) {
            sWindow->PumpEvents();
            session.Frame(1.0f / 60.0f);
        }
        sWindow->Draw(session.CurrentScene());
        const Engine::FrameImage frame = sWindow->Capture();
        ASSERT_FALSE(frame.Empty());
        EXPECT_TRUE(KilnTest::ExpectMatchesReference(frame, (OutputDir() / (name + ".png")).string(),
                                                     std::string(KILN_BACKEND_REFERENCE_DIR) + "/" + name + ".png"));
        session.Quit();
    }
    std::filesystem::remove_all(dataDir);
}

INSTANTIATE_TEST_SUITE_P(FactoriesAndFloors, WorldScreenshotTest,
                         ::testing::Values(std::make_pair(1, 1), std::make_pair(3, 4), std::make_pair(6, 10)),
                         [](const auto& info) {
                             return "Factory" + std::to_string(info.param.first) + "Floors" +
                                    std::to_string(info.param.second);
                         });

} // namespace
