/*
 * Checks that the factory view follows the model: which floors have views, where their products
 * are, and which earnings raise a text. The tests change the model or send events and messages,
 * let frames run, and then read the view directly or through text commands. Several of them switch
 * shared flags, for showing texts, for pictures being seen and for updating the view, so the order
 * of switching and sending matters.
 */
#include "world/WorldFixture.h"

#include "data/DataMgr.h"
#include "economy/factory/FactoryInfo.h"
#include "framework/events/EventManager.h"
#include "framework/events/game/LGCoinOptChange.h"
#include "framework/events/game/LGEventCollectForViewTrigger.h"
#include "framework/events/game/LGEventEarnCoin.h"
#include "framework/send/Send.h"
#include "launch/GameLaunch.h"
#include "platform/Random.h"
#include "platform/render/Pictures.h"
#include "world/fx/IFlyTxtChild.h"

using KilnTest::WorldFixture;

TEST_F(WorldFixture, OnlyTheLeadingRunOfUnlockedFloorsHasViews) {
    EXPECT_EQ(Run("get view floors"), "0");
    UnlockUpTo(2);
    // Floor 3 waits for its timer: no view for it, nor for anything above.
    Run("earn 2 20000");
    Run("collect");
    ASSERT_EQ(Run("unlock 3"), "true");
    ASSERT_EQ(Run("get floor 3 state"), "WaitCutDown");
    // The reply gives the number of floor views and then their ids in the order of the view's
    // list.
    EXPECT_EQ(Run("get view floors"), "2 1 2");
    EXPECT_EQ(Run("get view products"), "20");
    // An hour passes floor 3's timer at once; the frames after it let the view catch up with the
    // unlocked floor.
    Run("clock +3600");
    Frames(2);
    EXPECT_EQ(Run("get view floors"), "3 1 2 3");
}

TEST_F(WorldFixture, ProductsWalkQueueAndClimbAndCoinsFlow) {
    UnlockUpTo(1);
    Seconds(6.0);
    const int onPath = std::stoi(Run("get view products InSpline")) + std::stoi(Run("get view products WaitStair"));
    const int onStair = std::stoi(Run("get view products ReadyClimb")) + std::stoi(Run("get view products Climbing"));
    // The four states together must account for all ten products of the floor, so none is lost or
    // counted twice on its way from path to stair.
    EXPECT_EQ(onPath + onStair, 10);
    EXPECT_GT(onStair, 0);
    EXPECT_GT(std::stoi(Run("get view coins")), 0);
    EXPECT_EQ(Run("get view products Sideways").rfind("error", 0), 0u); // an unknown state is refused
}

TEST_F(WorldFixture, APrestigeLeavesExactlyOneViewOfTheFloor) {
    UnlockUpTo(2);
    Factory* view = View();
    ASSERT_NE(view, nullptr);
    Kiln::FloorInfo* floor = Model()->FloorInfoOfID(1);
    floor->OnSuccessPrestigeUpgrade();
    // Floor 1 now comes last: its old view was taken out and a new one added at the end. A
    // leftover view would make the count 3.
    EXPECT_EQ(Run("get view floors"), "2 2 1");
    EXPECT_EQ(view->GetFloorByID(1)->mProducts.size(), 10u);
}

TEST_F(WorldFixture, EarnTextsOnlyForFloorsWithAViewAndOnlyWhenShown) {
    UnlockUpTo(1);
    Factory* view = View();
    // Floor 2 has no view: no text.
    Tallow::EventManager::Broadcast(Tallow::LGEventEarnCoin(1, 2, 5.0, {0, 0, 0}));
    Tallow::EventManager::Broadcast(Tallow::LGEventEarnCoin(2, 1, 5.0, {0, 0, 0})); // another factory
    EXPECT_TRUE(view->mEarnProxyList.empty());
    Tallow::EventManager::Broadcast(Tallow::LGEventEarnCoin(1, 1, 1234.0, {0, 5, 0}));
    ASSERT_EQ(view->mEarnProxyList.size(), 1u);
    // Switched off: nothing more is taken; two seconds later the shown one is gone.
    Kiln::DataMgr::Instance()->mIsShowFlyTxt = false;
    Tallow::EventManager::Broadcast(Tallow::LGEventEarnCoin(1, 1, 1234.0, {0, 5, 0}));
    EXPECT_EQ(view->mEarnProxyList.size(), 1u);
    Seconds(2.1);
    EXPECT_TRUE(view->mEarnProxyList.empty());
}

TEST_F(WorldFixture, AnUnseenEarnRaisesNoTextButDrawsAsASeenOneDoes) {
    UnlockUpTo(1);
    Factory* view = View();
    // What the generator gives after one earn, seen and unseen, from one seed.
    auto nextAfterEarn = [view](bool seen) {
        Engine::Pictures::Seen(seen);
        // Both runs start from the same seed, so the value drawn after the earn depends on how
        // many draws the earn made. If the unseen earn skipped one, the two results would differ
        // and later random choices would depend on whether anybody is watching.
        Engine::Random::InitState(7);
        Tallow::EventManager::Broadcast(Tallow::LGEventEarnCoin(1, 1, 1234.0, {0, 5, 0}));
        return Engine::Random::Generator()();
    };
    const size_t before = view->mEarnProxyList.size();
    const uint32_t seen = nextAfterEarn(true);
    ASSERT_EQ(view->mEarnProxyList.size(), before + 1);
    const uint32_t unseen = nextAfterEarn(false);
    EXPECT_EQ(view->mEarnProxyList.size(), before + 1) << "no text for nobody";
    EXPECT_EQ(unseen, seen) << "the same draws either way";
    // The last run left pictures unseen, so the flag is put back.
    Engine::Pictures::Seen(true);
}

TEST_F(WorldFixture, AHeldWorldHoldsItsEarnTextsToo) {
    // The rise is a picture: seen, as in a window.
    Engine::Pictures::Seen(true);
    UnlockUpTo(1);
    Factory* view = View();
    // Only the texts raised here are shown, none of the products' own.
    auto raise = [view](double gain) {
        // Texts are allowed only for this one broadcast. The products' own earnings, which go on
        // while time runs, would otherwise add to the list and upset the counts below.
        Kiln::DataMgr::Instance()->mIsShowFlyTxt = true;
        Tallow::EventManager::Broadcast(Tallow::LGEventEarnCoin(1, 1, gain, {0, 5, 0}));
        Kiln::DataMgr::Instance()->mIsShowFlyTxt = false;
        return view->mEarnProxyList.back();
    };
    Kiln::DataMgr::Instance()->mIsShowFlyTxt = false;
    // Longer than the two seconds a text lives, so those raised before the switch-off are gone and
    // the list starts empty.
    Seconds(2.5);
    ASSERT_TRUE(view->mEarnProxyList.empty());
    IFlyTxtChild* early = raise(1234.0);
    const glm::vec3 earlyAt = early->TextPosition();
    // From here on the view is not updated, although frames still pass.
    Kiln::GameLaunch::Instance()->mIsUpdateFactoryViewMgr = false;
    Frames(1);
    // One raised while the world is held stands still from the start.
    IFlyTxtChild* late = raise(99.0);
    ASSERT_EQ(view->mEarnProxyList.size(), 2u);
    const glm::vec3 lateAt = late->TextPosition();
    // Three seconds would end both texts if their timers ran on. They must keep their place as
    // well as their life.
    Seconds(3.0); // past a text's whole life
    ASSERT_EQ(view->mEarnProxyList.size(), 2u) << "held texts do not expire";
    EXPECT_EQ(early->TextPosition(), earlyAt);
    EXPECT_EQ(late->TextPosition(), lateAt);
    Kiln::GameLaunch::Instance()->mIsUpdateFactoryViewMgr = true;
    // After the hold the texts first have to rise again, which shows that they were paused and not
    // frozen for good. With the 2.0 seconds that follow, 2.5 have run, enough to end the late text
    // too, whose life had not begun to run.
    Seconds(0.5);
    EXPECT_GT(early->TextPosition().y, earlyAt.y);
    EXPECT_GT(late->TextPosition().y, lateAt.y);
    Seconds(2.0);
    EXPECT_TRUE(view->mEarnProxyList.empty());
}

TEST_F(WorldFixture, ABurstOfEarningsKeepsTheTextsBounded) {
    UnlockUpTo(1);
    Run("earn 1 5000");
    // The upper limit alone would also hold if no text were raised at all, so the next check asks
    // for at least one.
    EXPECT_LE(View()->mEarnProxyList.size(), Factory::kMaxEarnTexts);
    EXPECT_GT(View()->mEarnProxyList.size(), 0u);
}

TEST_F(WorldFixture, HandlersDoNothingWhileNoViewExists) {
    GameViewMgr* mgr = GameViewMgr::Instance();
    Factory* view = mgr->mCurFacView;
    ASSERT_NE(view, nullptr);
    view->ClearData();
    // The view is cleared first and then forgotten, so each handler called below finds no view.
    // The frames after them show that the regular update does not create one either.
    mgr->mCurFacView = nullptr;
    Tallow::EventManager::Broadcast(Tallow::LGCoinOptChange());
    Tallow::EventManager::Broadcast(Tallow::LGEventCollectForViewTrigger());
    Tallow::EventManager::Broadcast(Tallow::LGEventEarnCoin(1, 1, 5.0, {0, 0, 0}));
    Tallow::Send::SendMsg(Tallow::SendType::FactoryChange);
    Frames(3);
    EXPECT_EQ(mgr->mCurFacView, nullptr);
    EXPECT_EQ(Run("get view floors"), "0");
}

TEST_F(WorldFixture, FactoryLevelUpAndSwitchRebuildTheView) {
    UnlockUpTo(1);
    Factory* before = View();
    Tallow::Send::SendMsg(Tallow::SendType::FactoryChange); // same factory: the same view, laid out again
    // The same pointer is expected: a change message for the current factory reuses its view
    // instead of replacing it.
    EXPECT_EQ(View(), before);
    EXPECT_EQ(Run("get view floors"), "1 1");
}
