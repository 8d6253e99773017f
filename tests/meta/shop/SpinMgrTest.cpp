/*
 * Drives the reward wheel without its window: rows become weighted segments, StartSpin picks one
 * and gives the turn that leads to it, and FinishSpin ends the turn and pays. The wheel holds one
 * turn at a time, so each StartSpin that is to succeed needs the previous turn finished. The
 * caller keeps the wheel's angle and passes it into the next turn.
 */
#include "meta/MetaFixture.h"

#include "meta/shop/SpinMath.h"

using namespace MetaTest;
using Kiln::SpinMath;

namespace {

class SpinMgrTest : public MetaFixture {
protected:
    void UseWheel(const std::vector<std::string>& rows) {
        EconomyTest::LoadTable<Kiln::RefSpin>("spin", Table("Index\tRewardType\tValue\tProbability", rows));
        // Loading only replaces the rows; the wheel's own lookup and weight total are rebuilt
        // here, so a test can change wheels midway.
        Wheel().InitDic();
    }
};

} // namespace

TEST_F(SpinMgrTest, SegmentsAreDrawnByWeight) {
    UseWheel({"1\tDiamond\t5\t1", "2\tDiamond\t6\t1", "3\tDiamond\t7\t2"});
    // The weights add up to 1 + 1 + 2 = 4, so the third row should take 2/4 of the draws. Over
    // 4000 draws the standard deviation is about 0.008, which makes 0.03 a wide margin.
    EXPECT_EQ(Wheel().totalProbability, 4);
    int third = 0;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) third += Wheel().GetSpinIndex() == 3;
    EXPECT_NEAR(static_cast<double>(third) / draws, 0.5, 0.03);
}

TEST_F(SpinMgrTest, TheSegmentPaidIsTheOneThatStopsUnderThePointer) {
    for (int n : {3, 5, 8}) {
        std::vector<std::string> rows;
        // Row i pays i diamonds, so paying the wrong row also shows up in the balance.
        for (int i = 1; i <= n; ++i) rows.push_back(std::to_string(i) + "\tDiamond\t" + std::to_string(i) + "\t1");
        UseWheel(rows);
        float angle = 17.0f; // where an earlier turn left the wheel
        for (int round = 0; round < 40; ++round) {
            auto turn = Wheel().StartSpin(n, angle);
            ASSERT_TRUE(turn);
            // Three full turns plus less than one more: 3 x 360 = 1080 and 4 x 360 = 1440.
            EXPECT_GE(turn->turnDegrees, 1080.0f);
            EXPECT_LT(turn->turnDegrees, 1440.0f);
            angle = SpinMath::Normalize(angle + turn->turnDegrees);
            EXPECT_NEAR(angle, turn->stopAngle, 1e-3);
            int atPointer = SpinMath::SegmentAtPointer(angle, n);
            EXPECT_EQ(atPointer, turn->segment) << n;
            const double diamonds = Diamonds();
            const Kiln::SpinInfo* paid = Wheel().FinishSpin();
            ASSERT_NE(paid, nullptr);
            // Segments count from 0 and rows from 1: segment 2 pays the row with Index 3.
            EXPECT_EQ(paid->refSpin->Index, atPointer + 1);
            EXPECT_EQ(Diamonds(), diamonds + paid->refSpin->Value);
        }
    }
}

TEST_F(SpinMgrTest, OneTurnAtATimeAndOnlySegmentsTheWheelShows) {
    UseWheel({"1\tDiamond\t5\t1", "2\tCoin\t100\t1", "3\tDiamond\t9\t5"});
    ASSERT_TRUE(Wheel().StartSpin(8, 0.0f));
    EXPECT_FALSE(Wheel().CanSpin(8));
    EXPECT_FALSE(Wheel().StartSpin(8, 0.0f)); // a second press while turning
    Wheel().FinishSpin();
    EXPECT_EQ(Wheel().FinishSpin(), nullptr); // paid once
    // A wheel of two segments never draws the third row.
    for (int i = 0; i < 200; ++i) EXPECT_NE(Wheel().GetSpinIndex(2).value_or(0), 3);
    // Nothing to draw: the button must not even ask for an advert.
    UseWheel({});
    EXPECT_FALSE(Wheel().CanSpin(8));
    EXPECT_FALSE(Wheel().StartSpin(8, 0.0f));
    EXPECT_EQ(Wheel().GetSpinIndex(), -1);
    EXPECT_FALSE(Wheel().CanSpin(0));
}

TEST_F(SpinMgrTest, PrizesPayAtTheMomentTheWheelStops) {
    UseWheel({"1\tCoin\t100\t1", "2\tItem\t5\t1", "3\tDynamicCoin\t5\t1"});
    const Kiln::SpinInfo& coin = *Wheel().GetSpinInfo(1);
    EXPECT_EQ(coin.GetRewardValue(), 0.0); // no income yet
    const double income = StartIncome();
    const double coins = Coins();
    // The same entry was worth 0 above; its value is worked out at payment, here 100 seconds of
    // the current income.
    coin.GetReward();
    EXPECT_EQ(Coins(), coins + income * 100.0);
    EXPECT_EQ(Wheel().GetSpinInfo(2)->GetRewardValue(), 1.0);
    // Neither the Item row nor the DynamicCoin row changes the coin or diamond balance.
    Wheel().GetSpinInfo(2)->GetReward();
    Wheel().GetSpinInfo(3)->GetReward();
    EXPECT_EQ(Coins(), coins + income * 100.0);
    EXPECT_EQ(Diamonds(), 0.0);
}
