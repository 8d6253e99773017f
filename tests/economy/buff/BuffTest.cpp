/*
 * Checks the three timed buffs: the speed boost, the profit multiplier and auto-collect. Each test
 * opens a buff through the manager, moves time on, then reads its effect on factories, floors or
 * the balance. Boost and auto-collect are run down with frames; the profit buff is moved mostly by
 * shifting the wall clock, as its stored end time must hold across restarts.
 */
#include "economy/EconomyFixture.h"

#include "framework/events/game/LGCoinChange.h"
#include "framework/events/game/LGCoinOptChange.h"
#include "framework/events/game/LGEventAutoCollectTrigger.h"
#include "framework/send/Send.h"
#include "framework/util/Util.h"
#include "platform/Log.h"

#include <any>
#include <limits>
#include <stdexcept>

#include "support/EventRecorder.h"

using namespace EconomyTest;

template <typename T>
using Counter = KilnTest::EventRecorder<T>;

class Buffs : public EconomyFixture {
protected:
    Kiln::BufferMgr& B() { return *Kiln::BufferMgr::Instance(); }
    Kiln::UpgradeInfo& Row(int index) {
        for (auto& [type, rows] : Kiln::UpgradeMgr::Instance()->upgradeDic) {
            for (auto& row : rows) {
                if (row->mRefUpgrade->Index == index) return *row;
            }
        }
        // Throwing makes a wrong index fail the test at once, as there is no row to return a
        // reference to.
        throw std::runtime_error("no row");
    }
    // Frame time until the boost ends.
    float BoostLength() {
        B().OpenBoost();
        float t = 0.0f;
        while (B().BoostOpen && t < 1000.0f) {
            Frame(0.5f);
            // Steps of 0.5 add up exactly in a float, so the length can be compared with 60 and
            // 180 without drift.
            t += 0.5f;
        }
        return t;
    }
};

TEST_F(Buffs, DurationsWithAndWithoutTimeUpgrades) {
    EXPECT_FLOAT_EQ(BoostLength(), 60.0f);
    Row(1).OnSuccessUpgrade();
    Row(1).OnSuccessUpgrade(); // +2 minutes of boost
    Row(2).OnSuccessUpgrade(); // +1 minute of auto-collect
    EXPECT_FLOAT_EQ(B().mRealMaxBoostTime, 180.0f);
    EXPECT_FLOAT_EQ(B().mRealMaxAutoCollectTime, 120.0f);
    EXPECT_FLOAT_EQ(BoostLength(), 180.0f);
    // Bought bonuses count from the first frame of the next run.
    Restart();
    // Checked before any frame has run, so the bonus must be applied while the managers are being
    // built from the stored levels.
    EXPECT_FLOAT_EQ(B().mRealMaxBoostTime, 180.0f);
}

TEST_F(Buffs, BoostRestartsWhileProfitAdds) {
    std::vector<bool> boostNotices;
    auto receiver = Tallow::BroadcastCallBack::Callable(
        [&](const std::vector<std::any>& args) { boostNotices.push_back(std::any_cast<bool>(args.at(0))); });
    Tallow::Send::RegisterMsg(Tallow::SendType::SpeedBoostOpen, receiver);
    B().OpenBoost();
    EXPECT_EQ(Factory(1).mSpeedMulti(), 2.0f);
    Run(50.0f);
    // 500 frames of 0.1 s leave 10 s; the tolerance covers the rounding they gather.
    EXPECT_NEAR(B().GetBoostTime(), 10.0f, 0.01f);
    B().OpenBoost();
    EXPECT_FLOAT_EQ(B().GetBoostTime(), 60.0f);
    Run(61.0f);
    EXPECT_FALSE(B().BoostOpen);
    EXPECT_EQ(Factory(1).mSpeedMulti(), 1.0f);
    EXPECT_EQ(boostNotices, (std::vector<bool>{true, true, false}));
    Tallow::Send::UnregisterMsg(Tallow::SendType::SpeedBoostOpen, receiver);

    B().OpenProfitBuff(-1);
    EXPECT_NEAR(B().QueryProfitMultiTime(), 60.0f, 1.0f);
    // No frame runs here, so the drop from 60 to 30 s comes from the wall clock alone.
    Engine::Clock::AddOffset(30);
    B().OpenProfitBuff(-1); // 30 s left + 60
    EXPECT_NEAR(B().QueryProfitMultiTime(), 90.0f, 1.0f);
    Engine::Clock::AddOffset(200);
    EXPECT_EQ(B().QueryProfitMultiTime(), 0.0f);
    B().OpenProfitBuff(-1); // none left: 60
    EXPECT_NEAR(B().QueryProfitMultiTime(), 60.0f, 1.0f);
}

TEST_F(Buffs, ProfitBuffDoublesPricesAndEndsAcrossARestart) {
    Kiln::FloorInfo& floor = Floor(1, 1);
    floor.OnSuccessUnlocked();
    EXPECT_EQ(floor.mStateUnitPrice.Val(), 20.0);
    B().OpenProfitBuff(-1);
    EXPECT_TRUE(B().ProfitOpen());
    // The floor already holds its price when the buff opens, so opening must update it at once,
    // with no frame in between.
    EXPECT_EQ(floor.mStateUnitPrice.Val(), 40.0);

    Restart(); // still running from its stored end time
    EXPECT_EQ(Floor(1, 1).mStateUnitPrice.Val(), 40.0);
    Engine::Clock::AddOffset(120); // closed for two minutes
    Restart();
    // The expired buff reads as closed straight after the restart, but its stored key is cleared
    // only by the frames run below.
    EXPECT_FALSE(B().ProfitOpen());
    EXPECT_EQ(B().QueryProfitMultiTime(), 0.0f);
    int64_t endTime = B().mProfitBuff->mEndTime.Val();
    Engine::LogCapture log;
    Run(1.1f);
    EXPECT_TRUE(log.Contains("OnProcessBuff mBuffType Profit_2 EndTime" + std::to_string(endTime) + " Timeout"));
    EXPECT_EQ(Engine::PrefsStore::Current().GetString("Buff_Profit_2_EndTime", "?"), "0");
    EXPECT_EQ(Floor(1, 1).mStateUnitPrice.Val(), 20.0);
}

TEST_F(Buffs, AutoCollectTriggersTwiceASecond) {
    Counter<Tallow::LGEventAutoCollectTrigger> triggers;
    Floor(1, 1).OnSuccessUnlocked();
    Floor(1, 1).TriggerAddCoin({});
    B().OpenAutoCollect();
    // 3660 frames at 60 per second, one second more than the buff lasts, so its end is covered
    // too.
    Run(61.0f, 1.0f / 60.0f);
    EXPECT_FALSE(B().AutoCollectOpen);
    EXPECT_GE(triggers.count, 119);
    EXPECT_LE(triggers.count, 121);
    EXPECT_EQ(Coins(), 104.0); // the pile went to the balance
    int after = triggers.count;
    Run(5.0f);
    // Five more seconds would add about ten triggers if the timer kept going after the end.
    EXPECT_EQ(triggers.count, after);
}
