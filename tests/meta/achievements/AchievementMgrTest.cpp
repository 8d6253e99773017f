#include "meta/MetaFixture.h"

#include "framework/events/game/LGAchievementCanComplete.h"
#include "framework/events/game/LGAchievementCompleted.h"
#include "framework/events/game/LGEventAddProduct.h"
#include "framework/events/game/LGEventEarnCoin.h"
#include "support/EventRecorder.h"

using namespace MetaTest;
using Kiln::AchievementData;
using Kiln::AchievementState;

namespace {

// Factory 1: floor 1 and the whole factory (twice); factory 2: two claimable rows
// on floor 12 and targets that exercise the truncation.
class AchievementMgrTest : public MetaFixture {
protected:
    void SetUp() override {
        mAchievementTable = Table("Index\tFactoryID\tDesc\tFloorID\tCondition\tDifficulty\tProfit",
                                  {"1\t1\tfloor one\t1\t100\t1.5\t0.05", "2\t1\tall floors\t0\t3\t0.5\t0.1",
                                   "3\t2\tfloor twelve\t12\t2\t1\t0.1", "4\t2\tfloor twelve\t12\t1\t1\t0.25",
                                   "5\t2\tbroken\t12\t0\t1\t0.5", "6\t1\tall floors, far\t0\t1000\t1\t0.1"});
        MetaFixture::SetUp();
    }
    AchievementData& Data(int id) { return *Achievements().DataOfID(id); }
    void Earn(int fac, int floor) {
        Tallow::EventManager::Broadcast(Tallow::LGEventEarnCoin(fac, floor, 1.0, glm::vec3(0.0f)));
    }
};

} // namespace

TEST_F(AchievementMgrTest, TargetsAreTruncatedAndNeverBelowOne) {
    EXPECT_EQ(Data(1).mCondition(), 150);
    EXPECT_EQ(Data(2).mCondition(), 1);
    // A zero target would be claimable with no activity at all.
    EXPECT_EQ(Data(5).mCondition(), 1);
    EXPECT_FALSE(Data(5).mCanComplete());
    EXPECT_EQ(Data(5).mProgress(), 0.0f);
}

TEST_F(AchievementMgrTest, CountsItsFloorOrEveryFloorUntilTheTargetAndTellsOnce) {
    KilnTest::EventRecorder<Tallow::LGAchievementCanComplete> ready;
    Tallow::EventManager::Broadcast(Tallow::LGEventAddProduct(1, 1, 7));
    Earn(1, 2);
    Earn(2, 1); // another factory's floor of the same number
    EXPECT_EQ(Data(1).mCurValue(), 1);
    EXPECT_EQ(Data(2).mCurValue(), 1); // stops at its target of 1
    EXPECT_EQ(Data(6).mCurValue(), 2); // floors 1 and 2 of its factory, not factory 2's floor 1
    ASSERT_EQ(ready.count, 1);
    EXPECT_EQ(ready.last.mFactoryID, 1);
    for (int i = 0; i < 200; ++i) Earn(1, 1);
    EXPECT_EQ(Data(1).mCurValue(), 150);
    EXPECT_EQ(ready.count, 2);
    EXPECT_EQ(Achievements().GetCanCompleteCount(1), 2);
    EXPECT_EQ(Data(3).mCurValue(), 0);
    EXPECT_EQ(mStore.GetInt("Achievement_1_CurValue", 0), 150);
}

TEST_F(AchievementMgrTest, ClaimedProfitsRaiseOnlyTheirFactorysPrices) {
    Floor(1, 1).OnSuccessUnlocked();
    Floor(2, 11).OnSuccessUnlocked();
    const double price1 = Floor(1, 1).mStateUnitPrice.Val();
    const double price2 = Floor(2, 11).mStateUnitPrice.Val();
    KilnTest::EventRecorder<Tallow::LGAchievementCompleted> done;
    Data(3).Complete(); // not reached yet: nothing
    EXPECT_EQ(done.count, 0);
    Earn(2, 12);
    Earn(2, 12);
    Data(3).Complete();
    Data(4).Complete();
    EXPECT_EQ(done.count, 2);
    EXPECT_EQ(done.last.mAchievementID, 4);
    EXPECT_FLOAT_EQ(Achievements().GetProfit(2), 0.35f);
    EXPECT_EQ(Achievements().GetProfit(1), 0.0f);
    // The factory has no research bonus: its bonus sum goes from 1 to 1.35.
    EXPECT_NEAR(Floor(2, 11).mStateUnitPrice.Val() / price2, 1.35, 1e-6);
    EXPECT_EQ(Floor(1, 1).mStateUnitPrice.Val(), price1);
    // Claimed for good: no second claim, and it survives a restart.
    Data(4).Complete();
    EXPECT_EQ(done.count, 2);
    Restart();
    EXPECT_EQ(Data(4).mState(), AchievementState::Complete);
    EXPECT_FLOAT_EQ(Achievements().GetProfit(2), 0.35f);
}

TEST_F(AchievementMgrTest, AFactoryWithoutAchievementsHasAnEmptyList) {
    EXPECT_TRUE(Achievements().GetDataList(6).empty());
    EXPECT_EQ(Achievements().GetDataList(2).size(), 3u);
    EXPECT_EQ(Achievements().GetCanCompleteCount(6), 0);
}
