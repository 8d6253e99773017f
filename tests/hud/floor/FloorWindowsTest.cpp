#include "world/WorldFixture.h"

#include "economy/coin/CoinMgr.h"
#include "framework/pool/ObjectPool.h"
#include "framework/ui/KyButton.h"
#include "framework/ui/WindowMgr.h"
#include "hud/floor/FloorWindow.h"
#include "hud/floor/ModelShowView.h"
#include "hud/floor/NewFloorWindow.h"
#include "meta/messages/ResetFloorWindow.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModelStage.h"
#include "widgets/reward/FreeBtn.h"

#include <string>

namespace {

using Kiln::FloorWindow;
using Kiln::ModelShowView;
using Kiln::NewFloorWindow;

class FloorWindowsTest : public KilnTest::WorldFixture {
protected:
    bool IsOpen(const char* name) { return Tallow::WindowMgr::Instance()->IsOpen(name); }
};

// A level-up that reaches a new look for the first time in the factory
// opens the reveal with that product's model, on the interface layer,
// turning a whole turn in five seconds.
TEST_F(FloorWindowsTest, NewLookOpensTheRevealTurningOnItsPodium) {
    ASSERT_EQ(Run("unlock 1"), "true");
    Run("earn 1 20000");
    Run("collect");
    for (int i = 0; i < 4; ++i) ASSERT_EQ(Run("upgrade 1"), "true");
    Frames(2);
    EXPECT_FALSE(IsOpen("NewFloorWindow")); // level 5: still the first look
    ASSERT_EQ(Run("upgrade 1"), "true");
    Frames(2);
    ASSERT_TRUE(IsOpen("NewFloorWindow"));
    NewFloorWindow* w = NewFloorWindow::Instance();
    ModelShowView* show = w->mModelShowView;
    ASSERT_NE(show, nullptr);
    ASSERT_NE(show->mModel, nullptr);
    EXPECT_EQ(show->mModel->name(), "ShowProduct_2(Clone)");
    EXPECT_EQ(show->mModel->transform()->parent(), show->mModelRotateContainer);
    EXPECT_EQ(show->mModel->layer(), Engine::UiModelStage::kLayer);
    EXPECT_TRUE(show->mIsFinalSelected());
    EXPECT_TRUE(show->mFinalSelectEffect->activeSelf());
    EXPECT_TRUE(w->mShowAD);
    const float start = show->TurnYaw();
    Seconds(1.25);
    EXPECT_NEAR(show->TurnYaw() - start, 90.0f, 3.0f);
    Seconds(5.0);
    EXPECT_NEAR(show->TurnYaw() - start, 90.0f, 3.0f); // one whole turn later, and on

    // Not the final choice: back to the start angle and held there.
    show->mIsFinalSelected(false);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(show->TurnYaw(), show->mStartAngleY);
    EXPECT_FALSE(show->IsTurning());
    EXPECT_FALSE(show->mFinalSelectEffect->activeSelf());
    show->mIsFinalSelected(true);
    Seconds(0.5);
    EXPECT_TRUE(show->IsTurning());

    // OK gives the model back to the pool on its own layer and closes.
    Engine::GameObject* model = show->mModel;
    ASSERT_EQ(Run("click Win_NewFloorWindow/Root/BG/btnOK"), "Win_NewFloorWindow/Root/BG/btnOK");
    Frames(30);
    EXPECT_FALSE(IsOpen("NewFloorWindow"));
    EXPECT_EQ(show->mModel, nullptr);
    EXPECT_EQ(model->layer(), show->mModelLayer);
    EXPECT_EQ(model->transform()->parent(), Tallow::ObjectPool::Instance()->PoolTrans());
    EXPECT_FALSE(show->IsTurning());
}

// A show model missing from the assets leaves the podium empty instead of
// working on nothing; the window still opens and OK still closes it.
TEST_F(FloorWindowsTest, MissingShowModelIsSkipped) {
    NewFloorWindow::OpenWindow("Kiln/ShowProduct/ShowProduct_99", false);
    Frames(20);
    ASSERT_TRUE(IsOpen("NewFloorWindow"));
    ModelShowView* show = NewFloorWindow::Instance()->mModelShowView;
    EXPECT_EQ(show->mModel, nullptr);
    EXPECT_EQ(show->mModelRotateContainer->childCount(), 0);
    // A real one after it replaces nothing and shows.
    NewFloorWindow::OpenWindow("Kiln/ShowProduct/ShowProduct_8", false);
    ASSERT_NE(show->mModel, nullptr);
    EXPECT_EQ(show->mModelRotateContainer->childCount(), 1);
    NewFloorWindow::OpenWindow("Kiln/ShowProduct/ShowProduct_9", false);
    EXPECT_EQ(show->mModel->name(), "ShowProduct_9(Clone)");
    EXPECT_EQ(show->mModelRotateContainer->childCount(), 1);
    NewFloorWindow::Instance()->OnOK();
    Frames(30);
    EXPECT_FALSE(IsOpen("NewFloorWindow"));
}

// Every look a level-up can reveal, in every factory, has its model.
TEST_F(FloorWindowsTest, EveryRevealableLookHasAModel) {
    for (int fac = 1; fac <= 6; ++fac) {
        for (int step = 2; step <= 6; ++step) {
            const std::string path = "Kiln/ShowProduct/ShowProduct_" + std::to_string(step + 6 * fac - 6);
            Engine::GameObject* go = Tallow::ObjectPool::Instance()->GetGO(path, nullptr, true);
            ASSERT_NE(go, nullptr) << path;
            EXPECT_GT(go->transform()->childCount(), 0) << path;
            Tallow::ObjectPool::Instance()->Recycle(go, true);
        }
    }
}

// The window form of the floor panel: level, income, the level-up for
// coins or free after an advert, and the prestige button at the top level.
TEST_F(FloorWindowsTest, FloorWindowLevelsUpAndOffersPrestigeAtTheTop) {
    ASSERT_EQ(Run("unlock 1"), "true");
    Kiln::FloorInfo* floor = Model()->FloorInfoOfID(1);
    ASSERT_NE(floor, nullptr);
    FloorWindow::OpenWithData(floor);
    Frames(20);
    FloorWindow* w = FloorWindow::Instance();
    ASSERT_TRUE(IsOpen("FloorWindow"));
    EXPECT_EQ(w->mTxtLevel->text, "LV 1");
    EXPECT_EQ(w->mTxtSpeed->text, "6/s");
    EXPECT_TRUE(w->mBtnUpgrade->gameObject()->activeSelf());
    EXPECT_FALSE(w->mBtnReset->gameObject()->activeSelf());

    // Coins short: the advert path levels the floor up without paying.
    const double coins = Kiln::CoinMgr::Instance()->mCoin();
    w->OnUpgrade(true);
    EXPECT_EQ(floor->mLevel(), 2);
    EXPECT_EQ(Kiln::CoinMgr::Instance()->mCoin(), coins);
    EXPECT_EQ(w->mTxtLevel->text, "LV 2");

    Run("earn 1 100000");
    Run("collect");
    Frames(15);
    ASSERT_TRUE(w->mBtnUpgrade->btnMain->interactable);
    const double before = Kiln::CoinMgr::Instance()->mCoin();
    const double price = floor->mUpgradeCost();
    ASSERT_EQ(Run("click Win_FloorWindow/Root/BG/mBtnUpgrade"), "Win_FloorWindow/Root/BG/mBtnUpgrade");
    EXPECT_EQ(floor->mLevel(), 3);
    EXPECT_DOUBLE_EQ(Kiln::CoinMgr::Instance()->mCoin(), before - price);
    EXPECT_EQ(w->mTxtLevel->text, "LV 3");

    while (floor->mLevel() < 25) floor->OnSuccessUpgrade();
    // Level 5 of floor 1 asked for a rating on the way.
    Tallow::WindowMgr::Instance()->CloseWindow("NewFloorWindow");
    Tallow::WindowMgr::Instance()->CloseWindow("RateWindow");
    Frames(30);
    EXPECT_FALSE(w->mBtnUpgrade->gameObject()->activeSelf());
    ASSERT_TRUE(w->mBtnReset->gameObject()->activeSelf());
    EXPECT_TRUE(w->mBtnReset->interactable);
    ASSERT_EQ(Run("click Win_FloorWindow/Root/BG/mBtnReset"), "Win_FloorWindow/Root/BG/mBtnReset");
    Frames(20);
    EXPECT_TRUE(IsOpen("ResetFloorWindow"));
    EXPECT_EQ(Run("text Win_ResetFloorWindow/Root/BG/BG/txtNextStage"), "Stage 1");

    // Floor 1 can rise one prestige level: there the reset is disabled.
    floor->OnSuccessPrestigeUpgrade();
    while (floor->mLevel() < 25) floor->OnSuccessUpgrade();
    Frames(2);
    EXPECT_TRUE(floor->mIsMaxPrestige());
    EXPECT_TRUE(w->mBtnReset->gameObject()->activeSelf());
    EXPECT_FALSE(w->mBtnReset->interactable);
    EXPECT_FALSE(w->mBtnUpgrade->gameObject()->activeSelf());

    Tallow::WindowMgr::Instance()->CloseWindow("ResetFloorWindow");
    // Closed means gone: nothing left on screen to catch the next tap.
    Frames(30);
    EXPECT_FALSE(Kiln::ResetFloorWindow::Instance()->gameObject()->activeSelf());
    ASSERT_EQ(Run("click Win_FloorWindow/Root/BG/btnClose"), "Win_FloorWindow/Root/BG/btnClose");
    Frames(30);
    EXPECT_FALSE(IsOpen("FloorWindow"));
}

} // namespace
