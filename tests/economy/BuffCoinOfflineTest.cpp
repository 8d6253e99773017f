/*
 * Drives the coin, buff and offline managers through simulated time and checks the balance, the
 * events raised and the stored keys. Frames advance both frame time and the wall clock, while
 * Clock::AddOffset moves the wall clock alone, which stands for time spent with the game closed.
 * Restart() rebuilds the managers on the same store, so what holds after it was saved. Expected
 * amounts start from a balance of 100 and the prices in the fixture tables.
 */
#include "EconomyFixture.h"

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

class Coins : public EconomyFixture {};

TEST_F(Coins, ChangesAtOnceAndThrottledRefresh) {
    Counter<Tallow::LGCoinChange> changes;
    Counter<Tallow::LGCoinOptChange> refreshes;
    Kiln::CoinMgr& coins = *Kiln::CoinMgr::Instance();
    coins.mCoinBean()->ForceSetCoin(40);
    // The run starts with 100 coins, so forcing 40 reports a change of -60: events carry the
    // difference, not just the new value.
    EXPECT_EQ(changes.last.mChangeVal, -60.0);
    coins.mCoinBean()->ForceSetCoin(100);
    EXPECT_EQ(changes.last.mOldVal, 40.0);
    EXPECT_EQ(changes.last.mChangeVal, 60.0);
    coins.AddCoin(5);
    coins.AddCoin(-15);
    // Two forced sets and two adds give four events, one per change with no merging; 100 + 5 - 15
    // leaves 90.
    EXPECT_EQ(changes.count, 4);
    EXPECT_EQ(changes.last.mNewVal, 90.0);
    EXPECT_EQ(changes.last.mChangeVal, -15.0);
    Run(0.15f, 0.05f); // not past the 0.2 s period yet
    EXPECT_EQ(refreshes.count, 0);
    // Brings the elapsed time to 0.25 s, past the period, and the four changes collapse into a
    // single refresh.
    Frame(0.1f);
    EXPECT_EQ(refreshes.count, 1);
    Run(1.0f, 0.05f); // no change since: no refresh
    EXPECT_EQ(refreshes.count, 1);
    // A NaN amount is dropped whole: no event is raised and the balance stays 90 instead of
    // turning into NaN.
    coins.AddCoin(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(changes.count, 4);
    EXPECT_EQ(coins.mCoin(), 90.0);
}

class Buffs : public EconomyFixture {
protected:
    Kiln::BufferMgr& B() { return *Kiln::BufferMgr::Instance(); }
    // Searches all upgrade groups by table index. The reference belongs to the current run's
    // manager, so look the row up again after Restart().
    Kiln::UpgradeInfo& Row(int index) {
        for (auto& [type, rows] : Kiln::UpgradeMgr::Instance()->upgradeDic) {
            for (auto& row : rows) {
                if (row->mRefUpgrade->Index == index) return *row;
            }
        }
        throw std::runtime_error("no row");
    }
    // Frame time until the boost ends.
    float BoostLength() {
        B().OpenBoost();
        float t = 0.0f;
        // The 1000 s limit keeps a boost that never closes from hanging the test; the length check
        // then fails instead.
        while (B().BoostOpen && t < 1000.0f) {
            Frame(0.5f);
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
    // Each level of row 1 adds one minute: 60 + 2 * 60 = 180. Row 2 has one level, so auto-collect
    // gets 60 + 60 = 120.
    EXPECT_FLOAT_EQ(B().mRealMaxBoostTime, 180.0f);
    EXPECT_FLOAT_EQ(B().mRealMaxAutoCollectTime, 120.0f);
    EXPECT_FLOAT_EQ(BoostLength(), 180.0f);
    // Bought bonuses count from the first frame of the next run.
    Restart();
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
    EXPECT_NEAR(B().GetBoostTime(), 10.0f, 0.01f);
    B().OpenBoost();
    // Reopening with 10 s left sets the boost back to its full 60 s; the remainder is not added,
    // unlike the profit buff below.
    EXPECT_FLOAT_EQ(B().GetBoostTime(), 60.0f);
    Run(61.0f);
    EXPECT_FALSE(B().BoostOpen);
    EXPECT_EQ(Factory(1).mSpeedMulti(), 1.0f);
    // Reopening a running boost sends a second true, and the end sends one false.
    EXPECT_EQ(boostNotices, (std::vector<bool>{true, true, false}));
    // The receiver holds a reference to the local vector, so it must be unregistered before the
    // test returns.
    Tallow::Send::UnregisterMsg(Tallow::SendType::SpeedBoostOpen, receiver);

    B().OpenProfitBuff(-1);
    EXPECT_NEAR(B().QueryProfitMultiTime(), 60.0f, 1.0f);
    Engine::Clock::AddOffset(30);
    B().OpenProfitBuff(-1); // 30 s left + 60
    EXPECT_NEAR(B().QueryProfitMultiTime(), 90.0f, 1.0f);
    Engine::Clock::AddOffset(200);
    // 200 s passes the 90 s that were left; the query stops at 0 instead of going to -110, so the
    // next opening starts from a full 60.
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
    EXPECT_EQ(floor.mStateUnitPrice.Val(), 40.0);

    Restart(); // still running from its stored end time
    // The floor is fetched again because the reference above belongs to the model built before the
    // restart.
    EXPECT_EQ(Floor(1, 1).mStateUnitPrice.Val(), 40.0);
    Engine::Clock::AddOffset(120); // closed for two minutes
    Restart();
    EXPECT_FALSE(B().ProfitOpen());
    EXPECT_EQ(B().QueryProfitMultiTime(), 0.0f);
    // Read before any frame runs, since expiry resets the stored key to "0" while the log line
    // names the old end time.
    int64_t endTime = B().mProfitBuff->mEndTime.Val();
    Engine::LogCapture log;
    Run(1.1f);
    EXPECT_TRUE(log.Contains("OnProcessBuff mBuffType Profit_2 EndTime" + std::to_string(endTime) + " Timeout"));
    EXPECT_EQ(Engine::PrefsStore::Current().GetString("Buff_Profit_2_EndTime", "?"), "0");
    // The doubled price is undone once the expired buff has been processed.
    EXPECT_EQ(Floor(1, 1).mStateUnitPrice.Val(), 20.0);
}

TEST_F(Buffs, AutoCollectTriggersTwiceASecond) {
    Counter<Tallow::LGEventAutoCollectTrigger> triggers;
    Floor(1, 1).OnSuccessUnlocked();
    Floor(1, 1).TriggerAddCoin({});
    B().OpenAutoCollect();
    Run(61.0f, 1.0f / 60.0f);
    EXPECT_FALSE(B().AutoCollectOpen);
    // 60 s at two triggers a second is 120; one either way is allowed for rounding in the summed
    // frame times.
    EXPECT_GE(triggers.count, 119);
    EXPECT_LE(triggers.count, 121);
    // One product adds 20 / 5 = 4 to the pile, so 100 becomes 104.
    EXPECT_EQ(Coins(), 104.0); // the pile went to the balance
    int after = triggers.count;
    Run(5.0f);
    EXPECT_EQ(triggers.count, after);
}

class Offline : public EconomyFixture {
protected:
    // Leaves, comes back after `away` seconds, and runs the scheduler past
    // the one-second delay of the payout.
    double AwayAndBack(double away) {
        double before = Coins();
        Kiln::OfflineMgr::Instance()->OnPause(true);
        Engine::Clock::AddOffset(away);
        Kiln::OfflineMgr::Instance()->OnPause(false);
        // Stops short of the delay to prove nothing is paid early; the next 0.2 s brings the total
        // to 1.1 s and lets the payout through.
        Run(0.9f);
        EXPECT_EQ(Coins(), before) << "paid before its delay";
        Run(0.2f);
        return Coins() - before;
    }
    std::vector<std::pair<int64_t, double>> mWindows;
    void SetUp() override {
        EconomyFixture::SetUp();
        // Records each offer in place of a real window, so tests can check both whether it opened
        // and with what values.
        Kiln::EconomyHooks::OpenOfflineWindow = [this](int64_t secs, double reward) {
            mWindows.emplace_back(secs, reward);
        };
    }
};

TEST_F(Offline, FirstLaunchPaysNothing) {
    Engine::LogCapture log;
    // A return with no leave before it: there is no absence to measure, so neither a payout nor a
    // passTime line follows.
    Kiln::OfflineMgr::Instance()->OnPause(false);
    Run(2.0f);
    EXPECT_EQ(Coins(), 100.0);
    EXPECT_FALSE(log.ContainsSubstring("passTime"));
}

TEST_F(Offline, PaysATenthOfTheCappedTimeAndOffersTheWindowAfterAMinute) {
    Floor(1, 1).OnSuccessUnlocked();
    const double income = Model().IncomeBasePerSec();
    ASSERT_GT(income, 0.0);
    struct Case {
        double away;
        double paidSecs;
        bool window;
    };
    // Pay is a tenth of the absence, capped at 300 s: 30 s pays 3 s of income, 3600 s pays 300 /
    // 10 = 30 s. Exactly 60 s does not yet open the window.
    for (const Case& c : {Case{30, 3, false}, Case{60, 6, false}, Case{3600, 30, true}}) {
        mWindows.clear();
        Engine::LogCapture log;
        double paid = AwayAndBack(c.away);
        EXPECT_NEAR(paid, income * c.paidSecs, income * c.paidSecs * 1e-6) << c.away;
        // The log shows the uncapped absence, 3600 rather than 300.
        EXPECT_TRUE(log.Contains("passTime " + std::to_string(static_cast<int>(c.away))));
        ASSERT_EQ(mWindows.size(), c.window ? 1u : 0u) << c.away;
        if (c.window) {
            // The window offers the whole capped time, 300 s of income, ten times what was paid
            // directly.
            EXPECT_EQ(mWindows[0].first, 300);
            EXPECT_DOUBLE_EQ(mWindows[0].second, income * 300);
        }
    }
}

TEST_F(Offline, NoIncomeNoPayNoWindow) {
    // No floor is unlocked, so income is zero and even a long absence gives nothing to offer.
    EXPECT_EQ(AwayAndBack(3600), 0.0);
    EXPECT_TRUE(mWindows.empty());
}

TEST_F(Offline, ClockSetBackPaysNothingAndTakesNothing) {
    Floor(1, 1).OnSuccessUnlocked();
    Engine::LogCapture log;
    std::vector<int64_t> raised;
    Kiln::OfflineMgr::Instance()->OnOfflineSeconds.AddCallable([&](int64_t s) { raised.push_back(s); });
    EXPECT_EQ(AwayAndBack(-7200), 0.0);
    EXPECT_TRUE(log.Contains("passTime 0"));
    // Listeners still hear of the return once, with 0 seconds rather than -7200.
    EXPECT_EQ(raised, std::vector<int64_t>{0});
    EXPECT_TRUE(mWindows.empty());
    // The new leave time is stored, so the next absence counts from now.
    EXPECT_NEAR(static_cast<double>(Kiln::OfflineMgr::Instance()->mKeyLastTimes->Val()),
                static_cast<double>(Tallow::Util::CurrentSeconds()), 2.0);
    // Were the old, later leave time still in use, this return would also count as negative and
    // pay nothing; 30 s pays 3 s of income.
    double paid = AwayAndBack(30);
    EXPECT_NEAR(paid, Model().IncomeBasePerSec() * 3, 1e-6);
}
