/*
 * Checks the factory view's car and its floor slots. The car tests start a trip with a collect and
 * sample its place at chosen moments, or ask for car slots until they run out. The layout test
 * compares neighbouring floor slots and the upright direction of a floor's products.
 */
#include "world/WorldFixture.h"

#include "platform/scene/Transform.h"

using KilnTest::WorldFixture;

TEST_F(WorldFixture, TheCarTripLastsThreeSecondsAndASecondCollectDoesNotLengthenIt) {
    UnlockUpTo(1);
    Factory* view = View();
    const float home = view->mCarModel->localPosition().x;
    EXPECT_EQ(Run("get view car"), "home");
    Run("collect");
    EXPECT_EQ(Run("get view car"), "away");
    Seconds(1.05);
    EXPECT_NEAR(view->mCarModel->localPosition().x, home - 12.0f, 1e-3f);
    EXPECT_TRUE(view->mIsClearCoin);
    Run("collect"); // while away: nothing more
    Seconds(1.0);
    EXPECT_FALSE(view->mIsClearCoin);
    // By now 1.05 + 1.0 + 0.85 = 2.90 seconds have passed, and the next step makes 3.10, so the
    // two checks bracket the three-second trip. Had the second collect restarted it, the car would
    // still be away at 3.10.
    Seconds(0.85);
    EXPECT_EQ(Run("get view car"), "away");
    Seconds(0.2);
    EXPECT_EQ(Run("get view car"), "home");
    EXPECT_NEAR(view->mCarModel->localPosition().x, home, 1e-3f);
    // And it goes again on the next collect.
    Run("collect");
    EXPECT_EQ(Run("get view car"), "away");
}

TEST_F(WorldFixture, AFullCarKeepsHandingOutItsLastSlot) {
    UnlockUpTo(1);
    Factory* view = View();
    view->CreateCarPosDic();
    const size_t slots = view->mCarPosDic.size();
    ASSERT_GE(slots, 2u);
    EXPECT_EQ(view->mCarPosDic.back().first, view->mLastCarPos);
    std::vector<Engine::Transform*> given;
    // Three requests more than there are slots: from index slots - 1 on, each one gets the last
    // slot again.
    for (size_t i = 0; i < slots + 3; ++i) given.push_back(view->GetCarPos());
    EXPECT_EQ(given.front(), view->mCarPosDic.front().first);
    for (size_t i = slots - 1; i < given.size(); ++i) EXPECT_EQ(given[i], view->mLastCarPos) << i;
}

TEST_F(WorldFixture, FloorSlotsStackAtTheSpacingWithTheFloorAngle) {
    UnlockUpTo(1);
    Factory* view = View();
    for (int n = 2; n <= 10; ++n) {
        const glm::vec3 d = view->floorParent(n)->localPosition() - view->floorParent(n - 1)->localPosition();
        EXPECT_NEAR(d.x, view->mFloorSpacing, 1e-4f);
        EXPECT_NEAR(d.y, 0.0f, 1e-4f);
    }
    EXPECT_EQ(view->floorParent(11), nullptr);
    // The floor stands upright however its slot is turned.
    Floor* floor = view->GetFloorByID(1);
    EXPECT_NEAR(floor->mAllProducts->up().y, 1.0f, 1e-4f);
}
