#include "backend/game/GameWindow.h"
#include "GameWindowStage.h"
#include "economy/factory/FactoryDataMgr.h"
#include "economy/factory/FactoryInfo.h"
#include "economy/floor/FloorInfo.h"
#include "framework/camera/CameraMgr.h"
#include "StagedGame.h"
#include "world/factory/Factory.h"
#include "world/view/GameViewMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// A factory with some floors unlocked, played for a few seconds so that
// products spread over their paths, then drawn with the camera on the top
// floor.
class WorldScreenshotTest : public KilnTest::GameWindowStage<::testing::TestWithParam<std::pair<int, int>>> {};

TEST_P(WorldScreenshotTest, FactoryWithFloorsMatchesTheReference) {
    const auto [factory, floors] = GetParam();
    const std::string name = "world_factory" + std::to_string(factory) + "_floors" + std::to_string(floors);
    KilnTest::StagedGame game(*sWindow, name);
    std::string error;
    ASSERT_TRUE(game.Start(error)) << error;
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
        game.Session().RunFrames(2);
    }
    ASSERT_EQ(GameViewMgr::Instance()->mCurFacView->mFloorViews.size(), static_cast<size_t>(floors));
    game.Session().RunSeconds(8.0);
    // The top floor in the middle of the screen, as a player scrolls to it.
    Tallow::CameraMgr::Instance()->ChangePosX(-43.0f + 20.0f * static_cast<float>(floors - 1));
    game.Settle(90);
    EXPECT_TRUE(game.DrawMatchesReference());
}

INSTANTIATE_TEST_SUITE_P(FactoriesAndFloors, WorldScreenshotTest,
                         ::testing::Values(std::make_pair(1, 1), std::make_pair(3, 4), std::make_pair(6, 10)),
                         [](const auto& info) {
                             return "Factory" + std::to_string(info.param.first) + "Floors" +
                                    std::to_string(info.param.second);
                         });

} // namespace
