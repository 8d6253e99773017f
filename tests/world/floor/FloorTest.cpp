/*
 * Drives a floor's stair, products and looks through the fixture and checks the state they end in.
 * Products pass from path to path, wait at the stair and climb it; several tests shorten this by
 * setting path fractions, indices or front products by hand and then calling the update
 * themselves. Others change the model, by upgrades or messages, and check that the view follows.
 */
#include "world/WorldFixture.h"

#include "data/DataMgr.h"
#include "economy/floor/ProductInfo.h"
#include "framework/send/Send.h"
#include "platform/motion/Animator.h"
#include "platform/motion/SplineFollower.h"
#include "platform/particles/ParticleEffect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "world/floor/Stair.h"
#include "world/product/Product.h"

#include <set>
#include <vector>

using KilnTest::WorldFixture;

TEST_F(WorldFixture, BoostDoublesTheStairAndItsEndRestoresIt) {
    UnlockUpTo(1);
    Stair* stair = View()->GetFloorByID(1)->mStair;
    ASSERT_NE(stair->mStairAni, nullptr);
    EXPECT_FLOAT_EQ(stair->mStairAni->Speed(), 4.0f);
    Tallow::Send::SendMsg(Tallow::SendType::SpeedBoostOpen, {std::any(true)});
    EXPECT_FLOAT_EQ(stair->mStairAni->Speed(), 8.0f);
    Tallow::Send::SendMsg(Tallow::SendType::SpeedBoostOpen, {std::any(false)});
    EXPECT_FLOAT_EQ(stair->mStairAni->Speed(), 4.0f);
}

TEST_F(WorldFixture, ALevelElevenFloorShowsLookTwoWithSmokeAndFlash) {
    UnlockUpTo(1);
    // Nine upgrades take the floor from level 1 to 10, the last level with look 1, so that the
    // single upgrade further down crosses into look 2 at level 11.
    for (int i = 0; i < 9; ++i) Model()->FloorInfoOfID(1)->OnSuccessUpgrade();
    Floor* floor = View()->GetFloorByID(1);
    ASSERT_EQ(Model()->FloorInfoOfID(1)->mLevel(), 10);
    EXPECT_EQ(floor->mProducts.front()->CurLook(), 1);
    // Stopped first, so that the flash found alive below must come from the upgrade to level 11.
    floor->mFlashVFX->Stop();
    Model()->FloorInfoOfID(1)->OnSuccessUpgrade();
    EXPECT_EQ(floor->mProducts.front()->CurLook(), 2);
    EXPECT_TRUE(floor->mProducts.front()->mSmokeVFX->IsAlive());
    EXPECT_TRUE(floor->mFlashVFX->IsAlive());
    EXPECT_TRUE(floor->mFloorItem[1]->activeSelf());
    EXPECT_FALSE(floor->mFloorItem[0]->activeSelf());
}

TEST_F(WorldFixture, AProductStopsBehindItsFrontProductAndGoesWhenItLeaves) {
    UnlockUpTo(1);
    Floor* floor = View()->GetFloorByID(1);
    Product* a = floor->mProducts[0];
    Product* b = floor->mProducts[1];
    a->mFrontProduct = b;
    // The two gaps lie on either side of the 1.1 limit: at 1.0 the product stops, at 1.2 it moves
    // again, which also shows that the close flag is cleared.
    for (float gap : {1.0f, 1.2f}) {
        b->transform()->position(a->transform()->position() + glm::vec3(gap, 0.0f, 0.0f));
        a->UpdateSpeed();
        EXPECT_EQ(a->mIsCloseFront, gap < 1.1f) << gap;
        EXPECT_EQ(a->mSplineFollower->Speed() == 0.0f, gap < 1.1f) << gap;
    }
}

TEST_F(WorldFixture, BranchingPathsLeadThroughTheTreeToTheStair) {
    UnlockUpTo(4); // floor 4 is the branching layout
    Floor* floor = View()->GetFloorByID(4);
    ASSERT_EQ(floor->mSplines.size(), 4u);
    std::set<int> after0;
    std::set<int> seen;
    // Either branch may be chosen at the end of path 0, so products are sent through it until both
    // have been seen, with a limit of 40 laps.
    for (int lap = 0; lap < 40 && after0.size() < 2; ++lap) {
        for (Product* p : floor->mProducts) {
            if (p->mCurState != ProductState::InSpline || p->mSplineIndex != 0) continue;
            // Put at the very end of its path, the product changes path in the next update instead
            // of walking there first.
            p->mSplineFollower->Frac(1.0f);
            p->LogicUpdate();
            after0.insert(p->mSplineIndex);
        }
        Frames(1);
    }
    EXPECT_EQ(after0, (std::set<int>{1, 2}));
    Product* p = floor->mProducts.front();
    p->mSplineIndex = 2;
    p->ChangeSpline();
    // Without a front product nothing ahead can hold this one back while it is moved by hand.
    p->mFrontProduct = nullptr;
    p->mSplineFollower->Frac(1.0f);
    p->LogicUpdate();
    EXPECT_EQ(p->mSplineIndex, 3);
    // The last path ends at the stair: at the entrance it queues.
    p->mSplineFollower->Frac(0.85f);
    p->LogicUpdate();
    EXPECT_EQ(p->mCurState, ProductState::WaitStair);
}

TEST_F(WorldFixture, ADoubleStairFloorSendsANewcomerToTheEmptierSide) {
    UnlockUpTo(8); // floor 8 has two stairs
    Floor* floor = View()->GetFloorByID(8);
    ASSERT_TRUE(floor->mIsDoubleStair());
    int left = 0;
    for (Product* p : floor->mProducts) left += p->IsLeft() ? 1 : 0;
    EXPECT_EQ(left, 5); // ten products, shared out evenly
    // Three left and two right on the floor: the newcomer goes right.
    std::vector<Product*> all = floor->mProducts;
    // The list is cut to five products and the first three are marked left, which gives the 3 to 2
    // split. The full list is put back below, before time runs on.
    floor->mProducts.assign(all.begin(), all.begin() + 5);
    for (size_t i = 0; i < 5; ++i) floor->mProducts[i]->mProductInfo->mIsLeft.Val(i < 3);
    Kiln::ProductInfo fresh(Model()->FloorInfoOfID(8));
    floor->SetHeroPos(&fresh);
    EXPECT_FALSE(fresh.mIsLeft.Val());
    floor->mProducts = all;
    // Right-hand products run their own, shorter tree without leaving it.
    Seconds(20.0);
    for (Product* p : floor->mProducts)
        EXPECT_LT(p->mSplineIndex, static_cast<int>(floor->SplinesOf(p->IsLeft()).size()));
}

TEST_F(WorldFixture, AProductTakenBackMidClimbStandsStillWhileTheOthersClimbOn) {
    UnlockUpTo(1);
    Floor* floor = View()->GetFloorByID(1);
    auto climbing = [floor] {
        std::vector<Product*> out;
        for (Product* p : floor->mProducts)
            if (p->mCurState == ProductState::Climbing) out.push_back(p);
        return out;
    };
    // At least two products must be on the stair at once: one to take away and one to watch. The
    // frame limit ends the wait if that never happens, and the assertion below then fails.
    for (int i = 0; i < 3600 && climbing().size() < 2; ++i) Frames(1);
    const std::vector<Product*> climbers = climbing();
    ASSERT_GE(climbers.size(), 2u);
    Product* gone = climbers[0];
    Product* other = climbers[1];
    gone->ClearData();
    // Both places are read after the clearing, so a move made by the clearing itself is not taken
    // for climbing.
    const glm::vec3 goneAt = gone->transform()->localPosition();
    const glm::vec3 otherAt = other->transform()->localPosition();
    const float otherRank = other->mCurStairRank;
    Frames(2);
    EXPECT_EQ(gone->transform()->localPosition(), goneAt);
    EXPECT_EQ(gone->mCurState, ProductState::None);
    // Progress may show as a new place or a new stair rank, so a change in either one is enough.
    EXPECT_TRUE(other->transform()->localPosition() != otherAt || other->mCurStairRank != otherRank)
        << "the one left keeps climbing";
    // A climb is over within seconds, and the one left sees it through.
    int frames = 0;
    // The limit of 600 frames turns a climb that never ends into a failed check instead of an
    // endless loop.
    while (other->mCurState == ProductState::Climbing && frames < 600) {
        Frames(1);
        ++frames;
    }
    EXPECT_NE(other->mCurState, ProductState::Climbing);
}
