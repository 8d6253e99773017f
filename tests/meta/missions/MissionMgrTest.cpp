/*
 * Checks how the three mission slots are filled, counted up, claimed and kept, mostly by sending
 * game events and moving the clock and then reading the slots back. A tick fills the slots, table
 * rows first and made-up missions for the rest, so the tests call NextTick before they look a
 * mission up. Table rows and random kinds are set through fixture members, and a Restart followed
 * by a tick must bring back the same mission and progress.
 */
#include "meta/MetaFixture.h"

#include "framework/events/game/LGEventFloorUnlock.h"
#include "framework/events/game/LGMissionHint.h"
#include "framework/events/game/LGMissionReward.h"
#include "framework/events/game/LGRVRewardUser.h"
#include "meta/missions/MissionMath.h"
#include "platform/Log.h"
#include "support/EventRecorder.h"

#include <algorithm>
#include <cmath>

using namespace MetaTest;
using Kiln::MissionType;
using Kiln::MissionInfo;
using Tallow::RewardType;

namespace {

class MissionMgrTest : public MetaFixture {
protected:
    // The checked at() makes a wrong index throw instead of reading past the list.
    MissionInfo& Slot(int i) { return *Missions().mCurMissionList.at(static_cast<size_t>(i)); }
    std::vector<MissionType> Types() { return Missions().mCurMissionTypes(); }
    // The tab-separated fields must stay in the order of the header in UseRows. Reward type and
    // text are fixed, so a row differs only in id, kind, target, amount and active flag.
    static std::string Row(int id, const std::string& type, int condition, int reward, int active = 1) {
        return std::to_string(id) + "\t" + std::to_string(active) + "\t" + type + "\t" + std::to_string(condition) +
               "\tdo {0}\tDiamond\t" + std::to_string(reward);
    }
    // Call this before Restart when the manager should start out with the new rows.
    void UseRows(const std::vector<std::string>& rows) {
        mMissionTable = Table("MissionId\tIsActive\tMissionType\tCondition\tDesc\tRewardType\tRewardValue", rows);
    }
};

} // namespace

TEST_F(MissionMgrTest, WithoutRowsOrIncomeOnlyPlayTimeAndAdvertsAreMadeUp) {
    Engine::LogCapture log;
    NextTick();
    std::vector<MissionType> types = Types();
    ASSERT_EQ(types.size(), 3u);
    // Which slot gets which kind is not part of the rule, so the kinds are sorted by enum value
    // before comparing.
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (std::vector<MissionType>{MissionType::Null, MissionType::C_PlayTime, MissionType::C_AdClickCount}));
    EXPECT_TRUE(log.Contains("not find mission"));
    EXPECT_EQ(Missions().mActivedMissionList().size(), 2u);
}

TEST_F(MissionMgrTest, MadeUpTargetsFollowTheIncomeAndRewardsTheConfiguredCurrency) {
    const double income = StartIncome();
    ASSERT_GT(income, 0.0);
    NextTick();
    // With a single kind to draw from, each refill of the emptied slot has to give C_Earn.
    mRandomTypes = {MissionType::C_Earn};
    Missions().mRandomTypeList = mRandomTypes;
    for (int round = 0; round < 30; ++round) {
        Slot(0).Reset();
        Missions().FillMissionInfo(Slot(0));
        ASSERT_EQ(Slot(0).MissionType(), MissionType::C_Earn);
        // Undoes the target formula: income per second times 60 times a whole number of minutes
        // from 20 to 50. An income of 2 would give targets from 2400 to 6000.
        double minutes = Slot(0).mTarget.Val() / (income * 60.0);
        EXPECT_NEAR(minutes, std::round(minutes), 1e-9);
        EXPECT_GE(minutes, 20.0);
        EXPECT_LE(minutes, 50.0);
        EXPECT_GE(Slot(0).mReward.Val(), 6);
        EXPECT_LE(Slot(0).mReward.Val(), 10);
        EXPECT_EQ(Slot(0).mRewardType.Val(), RewardType::Diamond);
        EXPECT_EQ(Slot(0).mDesc.Val(), "Earn {0} cash");
    }
    Missions().mMissionCfg.mDefaultRewardType = RewardType::Coin;
    Slot(0).Reset();
    Missions().FillMissionInfo(Slot(0));
    EXPECT_EQ(Slot(0).mReward.Val(), Kiln::MissionMath::CoinReward(income * 100.0));
    // Rewards are ints, so a huge income stops at the largest 32-bit value and a negative one
    // gives 0.
    EXPECT_EQ(Kiln::MissionMath::CoinReward(1e300), 2147483647);
    EXPECT_EQ(Kiln::MissionMath::CoinReward(-5.0), 0);
}

TEST_F(MissionMgrTest, EarningAndSpendingCountInTheirSlotsAndTheTotals) {
    StartIncome();
    NextTick();
    MissionInfo* earn = Missions().MissionInfoByType(MissionType::C_Earn);
    MissionInfo* spend = Missions().MissionInfoByType(MissionType::C_Spend);
    ASSERT_TRUE(earn && spend);
    // Earnings may already have been counted by now, so the checks below compare against these
    // starting values.
    double earned = earn->mData.Val();
    double total = Missions().mTotalEarn.Val();
    Kiln::CoinMgr::Instance()->AddCoin(1000.0);
    // A negative amount counts as 500 spent and leaves the earned figures as they were.
    Kiln::CoinMgr::Instance()->AddCoin(-500.0);
    EXPECT_EQ(earn->mData.Val(), earned + 1000.0);
    EXPECT_EQ(Missions().mTotalEarn.Val(), total + 1000.0);
    EXPECT_EQ(spend->mData.Val(), 500.0);
    EXPECT_EQ(Missions().mTotalSpend.Val(), 500.0);
    EXPECT_EQ(mStore.GetString("MissionMgr_TotalSpend", ""), "500");
}

TEST_F(MissionMgrTest, TableRowsComeFirstAndLifetimeKindsSeeWhatHappenedBefore) {
    UseRows({Row(1, "T_ReachFloor", 5, 7), Row(2, "T_ReachFloor", 8, 9), Row(3, "T_WinFloor", 2, 4, 0)});
    Restart();
    // A floor unlocked before the row is offered still counts for it.
    Tallow::EventManager::Broadcast(Tallow::LGEventFloorUnlock(1, 6));
    // Created before the tick, because the hint is sent while the slots are being filled.
    KilnTest::EventRecorder<Tallow::LGMissionHint> hints;
    NextTick();
    EXPECT_EQ(Slot(0).MissionType(), MissionType::T_ReachFloor);
    EXPECT_EQ(Slot(0).mMissionID.Val(), 1);
    EXPECT_EQ(Slot(0).mData.Val(), 6.0);
    EXPECT_TRUE(Slot(0).CanComplete().mSuccess);
    // Row 2 waits: its kind is held; row 3 is inactive; the rest is made up.
    const std::vector<MissionType> types = Types();
    EXPECT_EQ(std::count(types.begin(), types.end(), MissionType::T_ReachFloor), 1);
    EXPECT_EQ(Missions().GetMissionData(3), nullptr);
    EXPECT_EQ(Missions().CompleteCount, 1);
    EXPECT_EQ(hints.last.mNum, 1);

    // Claiming refills the slot with row 2 before the reward event.
    const double diamonds = Diamonds();
    KilnTest::EventRecorder<Tallow::LGMissionReward> rewards;
    // Stays -1 if the event never arrives; otherwise it holds the mission that was in the slot
    // when the listener ran.
    int idAtReward = -1;
    Tallow::EventManager::AddListener<Tallow::LGMissionReward>(Tallow::Delegate<const Tallow::LGMissionReward&>::Callable(
        [&](const Tallow::LGMissionReward&) { idAtReward = Slot(0).mMissionID.Val(); }));
    Missions().CompleteMission(0);
    EXPECT_EQ(Diamonds(), diamonds + 7);
    EXPECT_EQ(rewards.last.mMissionIndex, 0);
    EXPECT_EQ(idAtReward, 2);
    EXPECT_EQ(Missions().GetMissionData(1)->State(), Kiln::MissionState::Complete);
    EXPECT_EQ(mStore.GetString("MissionData_1_State", ""), "Complete");
    EXPECT_EQ(Slot(0).mData.Val(), 6.0);
    // Row 2 starts with the same floor 6, but its target is 8, so it cannot be claimed yet.
    EXPECT_FALSE(Slot(0).CanComplete().mSuccess);
    EXPECT_EQ(Missions().CompleteCount, 0);

    // A slot keeps its mission and progress across a restart.
    Restart();
    NextTick();
    EXPECT_EQ(Slot(0).mMissionID.Val(), 2);
    EXPECT_EQ(Slot(0).mData.Val(), 6.0);
}

TEST_F(MissionMgrTest, AnAdvertUnderOneSecondOldDoesNotCount) {
    NextTick();
    MissionInfo* clicks = Missions().MissionInfoByType(MissionType::C_AdClickCount);
    ASSERT_NE(clicks, nullptr);
    const Tallow::LGRVRewardUser watched{std::any(Kiln::CommonAdType::CommonAD_Gift)};
    Engine::Time::BeginFrame(0.5f);
    Tallow::EventManager::Broadcast(watched);
    EXPECT_EQ(clicks->mData.Val(), 0.0);
    // The two steps add up to 1.1 s, so the same event now falls past the one-second limit.
    Engine::Time::BeginFrame(0.6f);
    Tallow::EventManager::Broadcast(watched);
    EXPECT_EQ(clicks->mData.Val(), 1.0);
}

TEST_F(MissionMgrTest, PlayTimeCountsInMinutes) {
    NextTick();
    MissionInfo* play = Missions().MissionInfoByType(MissionType::C_PlayTime);
    ASSERT_NE(play, nullptr);
    TickFor(90.0f);
    // 90 s are 1.5 minutes; the tolerance of 0.02 minutes allows 1.2 s of frame rounding.
    EXPECT_NEAR(play->mData.Val(), 1.5, 0.02);
}

TEST_F(MissionMgrTest, EmptySlotsAndTargetlessRowsPayNothing) {
    mRandomTypes = {MissionType::C_PlayTime};
    Missions().mRandomTypeList = mRandomTypes;
    NextTick();
    // A kind is held by one slot at a time, so a single kind leaves the other two slots empty.
    ASSERT_EQ(Types(), (std::vector<MissionType>{MissionType::C_PlayTime, MissionType::Null, MissionType::Null}));
    // The empty slot still holds nothing to pay, whatever its old keys say.
    Slot(1).mReward.Val(50);
    const double diamonds = Diamonds();
    Missions().OnCompleteMission(1);
    // Index 7 lies beyond the three slots and must be ignored, just like the empty slot.
    Missions().OnCompleteMission(7);
    EXPECT_EQ(Diamonds(), diamonds);
    // A mission without a target can never be claimed and draws an empty bar.
    Slot(0).SetData(MissionType::C_KillBossCount, 0.0, 5, RewardType::Diamond, "");
    // Progress 3 against target 0 would pass a plain "data >= target" test, and dividing them
    // would give infinity, so a zero target needs its own case.
    Slot(0).IncData(3.0);
    EXPECT_FALSE(Slot(0).CanComplete().mSuccess);
    EXPECT_EQ(Slot(0).mProgress(), 0.0f);
}
