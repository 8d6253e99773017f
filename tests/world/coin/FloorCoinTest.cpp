/*
 * Follows the coins of floor 1 through the end of their life. One test lets simulated time run
 * after a collect until a coin starts to drop; the other puts two coins into chosen states and
 * calls the trigger handler directly. Both find their coins in the floor's coin list, whose
 * contents also tell whether a coin has been taken off.
 */
#include "world/WorldFixture.h"

#include "platform/motion/SplineFollower.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "world/coin/FloorCoin.h"

using KilnTest::WorldFixture;

TEST_F(WorldFixture, CoinsDropAtATenthOfTheirSpeedWhileTheCarIsAway) {
    UnlockUpTo(1);
    Floor* floor = View()->GetFloorByID(1);
    Seconds(3.0);
    Run("collect");
    FloorCoin* dropping = nullptr;
    for (int i = 0; i < 120 && !dropping; ++i) {
        // Checked after each single frame, for at most 120, so a coin is caught soon after its
        // drop begins.
        Frames(1);
        for (FloorCoin* c : floor->mCoinList)
            if (c->mCoinState == CoinState::Drop) dropping = c;
    }
    ASSERT_NE(dropping, nullptr) << "no coin reached the pipe end during the trip";
    EXPECT_FLOAT_EQ(dropping->mSplineFollower->Speed(), 2.0f);
    EXPECT_EQ(dropping->mSplineFollower->Path(), View()->mDropSpline);
    // At the end of the drop path it goes back to the pool (and may be
    // thrown again: the car is home by then, so nothing drops any more).
    Seconds(5.0);
    ASSERT_EQ(Run("get view car"), "home");
    EXPECT_NE(dropping->mCoinState, CoinState::Drop);
}

TEST_F(WorldFixture, OfTwoTouchingCoinsInThePipeTheYoungerGoes) {
    UnlockUpTo(1);
    Floor* floor = View()->GetFloorByID(1);
    Seconds(1.0);
    ASSERT_GE(floor->mCoinList.size(), 2u);
    FloorCoin* older = floor->mCoinList[0];
    FloorCoin* younger = floor->mCoinList[1];
    older->mCoinState = younger->mCoinState = CoinState::InPipe;
    // The times in the pipe decide: with 0.5 against 0.2 the older coin ignores the contact, and
    // only the younger one's own call removes it.
    older->mLifeInPipe = 0.5f;
    younger->mLifeInPipe = 0.2f;
    older->OnTriggerStay(younger->gameObject()->GetComponent<Engine::Collider>());
    EXPECT_EQ(older->mCoinState, CoinState::InPipe);
    younger->OnTriggerStay(older->gameObject()->GetComponent<Engine::Collider>());
    EXPECT_EQ(younger->mCoinState, CoinState::None);
    EXPECT_EQ(std::count(floor->mCoinList.begin(), floor->mCoinList.end(), younger), 0);
}
