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

class Offline : public EconomyFixture {
protected:
    // Leaves, comes back after `away` seconds, and runs the scheduler past
    // the one-second delay of the payout.
    double AwayAndBack(double away) {
        double before = Coins();
        Kiln::OfflineMgr::Instance()->OnPause(true);
        Engine::Clock::AddOffset(away);
        Kiln::OfflineMgr::Instance()->OnPause(false);
        Run(0.9f);
        EXPECT_EQ(Coins(), before) << "paid before its delay";
        Run(0.2f);
        return Coins() - before;
    }
    std::vector<std::pair<int64_t, double>> mWindows;
    void SetUp() override {
        EconomyFixture::SetUp();
        Kiln::EconomyHooks::Bound().OpenOfflineWindow = [this](int64_t secs, double reward) {
            mWindows.emplace_back(secs, reward);
        };
    }
};

TEST_F(Offline, FirstLaunchPaysNothing) {
    Engine::LogCapture log;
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
    for (const Case& c : {Case{30, 3, false}, Case{60, 6, false}, Case{3600, 30, true}}) {
        mWindows.clear();
        Engine::LogCapture log;
        double paid = AwayAndBack(c.away);
        EXPECT_NEAR(paid, income * c.paidSecs, income * c.paidSecs * 1e-6) << c.away;
        EXPECT_TRUE(log.Contains("passTime " + std::to_string(static_cast<int>(c.away))));
        ASSERT_EQ(mWindows.size(), c.window ? 1u : 0u) << c.away;
        if (c.window) {
            EXPECT_EQ(mWindows[0].first, 300);
            EXPECT_DOUBLE_EQ(mWindows[0].second, income * 300);
        }
    }
}

TEST_F(Offline, NoIncomeNoPayNoWindow) {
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
    EXPECT_EQ(raised, std::vector<int64_t>{0});
    EXPECT_TRUE(mWindows.empty());
    // The new leave time is stored, so the next absence counts from now.
    EXPECT_NEAR(static_cast<double>(Kiln::OfflineMgr::Instance()->mKeyLastTimes->Val()),
                static_cast<double>(Tallow::Util::CurrentSeconds()), 2.0);
    double paid = AwayAndBack(30);
    EXPECT_NEAR(paid, Model().IncomeBasePerSec() * 3, 1e-6);
}

// A machine that slept under the running game: the sleep is paid as time
// away, once, and the leave time moves on so a later start does not pay it
// again.
TEST_F(Offline, SleepUnderTheRunningGameIsPaidOnce) {
    Floor(1, 1).OnSuccessUnlocked();
    Kiln::OfflineMgr::Instance()->OnPause(true);
    const double before = Coins();
    Engine::Clock::AddOffset(120);
    Kiln::OfflineMgr::Instance()->OnAwaySeconds(120);
    EXPECT_EQ(Kiln::OfflineMgr::Instance()->mKeyLastTimes->Val(), Tallow::Util::CurrentSeconds());
    Run(1.2f);
    EXPECT_GT(Coins(), before);
    ASSERT_EQ(mWindows.size(), 1u);
    EXPECT_EQ(mWindows[0].first, 120);
}
