/*
 * Drives the simulated advert network through loading, showing and paying, with a fake screen in
 * place of the real one. Time passes only through Tick, and an advert ends only when the test
 * calls Close, so each step can be checked on its own. A rewarded advert goes from load to show to
 * close, then the notification, and on a later Tick the reward. The network is a singleton, so the
 * fixture resets it around each test.
 */
#include "platform/ads/IAdScreen.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/analytics/AnalyticsService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::AdReadiness;
using Engine::SimulatedAdNetwork;

namespace {

// Plays adverts by hand: the test decides when the player closes them.
class FakeScreen final : public Engine::IAdScreen {
public:
    void ShowAdvert(Engine::AdKind kind, int secs, std::function<void(bool)> done) override {
        kinds.push_back(kind);
        countdown = secs;
        pending = std::move(done);
        showing = true;
    }
    bool IsShowing() const override { return showing; }
    void Close(bool earned) {
        showing = false;
        // The callback is moved out before it runs, so one that shows another advert at once can
        // store its own without overwriting the function being executed.
        auto cb = std::move(pending);
        if (cb) cb(earned);
    }
    std::vector<Engine::AdKind> kinds;
    int countdown = 0;
    bool showing = false;
    std::function<void(bool)> pending;
};

class SimulatedAdNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        net.Reset();
        net.AttachScreen(&screen);
        net.onRewardEarned = [this] { log.push_back("earned"); };
        net.onInterstitialShown = [this] { log.push_back("inter"); };
        Engine::AnalyticsService::Instance().ClearEvents();
    }
    void TearDown() override {
        // The network outlives the fixture, so it must let go of the screen and of the callbacks
        // that captured this before they are destroyed.
        net.AttachScreen(nullptr);
        net.onRewardEarned = nullptr;
        net.onInterstitialShown = nullptr;
        net.Reset();
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& e : Engine::AnalyticsService::Instance().Events()) out.push_back(e.mName);
        return out;
    }
    SimulatedAdNetwork& net = SimulatedAdNetwork::Instance();
    FakeScreen screen;
    std::vector<std::string> log;
};

} // namespace

TEST_F(SimulatedAdNetworkTest, RewardedLoadsAfterADelayAndPaysOnlyWhenWatchedToTheEnd) {
    EXPECT_FALSE(net.IsRewardedReady());
    EXPECT_FALSE(net.ShowRewarded("CommonAD_SkipWait", [] {}));
    // Stops 0.1 s short of the delay; the next step of 0.2 s ends 0.1 s past it.
    net.Tick(SimulatedAdNetwork::kLoadDelaySecs - 0.1f);
    EXPECT_FALSE(net.IsRewardedReady());
    net.Tick(0.2f);
    ASSERT_TRUE(net.IsRewardedReady());

    int paid = 0;
    ASSERT_TRUE(net.ShowRewarded("CommonAD_SkipWait", [&] { ++paid; }));
    EXPECT_EQ(screen.countdown, SimulatedAdNetwork::kRewardedSecs);
    EXPECT_FALSE(net.IsRewardedReady()); // one advert at a time, then a new load
    screen.Close(true);
    EXPECT_EQ(log, std::vector<std::string>{"earned"});
    EXPECT_EQ(paid, 0); // the reward follows the notification on the next tick
    net.Tick(0.016f);
    EXPECT_EQ(paid, 1);
    // A further tick must not pay the same reward again.
    net.Tick(0.016f);
    EXPECT_EQ(paid, 1);

    // The next one loads again after the delay; closing it unwatched pays nothing.
    net.Tick(SimulatedAdNetwork::kLoadDelaySecs);
    ASSERT_TRUE(net.ShowRewarded("CommonAD_Spin", [&] { ++paid; }));
    screen.Close(false);
    net.Tick(0.016f);
    EXPECT_EQ(paid, 1);
    // The first request is the one refused before anything had loaded: it is recorded, but no Show
    // follows it. The second Loaded belongs to the advert for the spin, which ends in Failed
    // because it was closed unearned.
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            "Ad:Rewarded:Request:CommonAD_SkipWait", "Ad:Rewarded:Loaded",
                            "Ad:Rewarded:Request:CommonAD_SkipWait", "Ad:Rewarded:Show:CommonAD_SkipWait",
                            "Ad:Rewarded:Reward:CommonAD_SkipWait", "Ad:Rewarded:Loaded",
                            "Ad:Rewarded:Request:CommonAD_Spin", "Ad:Rewarded:Show:CommonAD_Spin",
                            "Ad:Rewarded:Failed:CommonAD_Spin"}));
}

TEST_F(SimulatedAdNetworkTest, ForcedReadinessAndTheInterstitialInterval) {
    net.SetReadiness(AdReadiness::Always);
    EXPECT_TRUE(net.IsRewardedReady());
    net.SetReadiness(AdReadiness::Never);
    // A minute of ticks loads nothing while readiness is forced to Never, and the interstitial is
    // held back by it too.
    net.Tick(60.0f);
    EXPECT_FALSE(net.IsRewardedReady());
    net.ShowInterstitial();
    EXPECT_TRUE(screen.kinds.empty());

    net.SetReadiness(AdReadiness::Normal);
    net.ShowInterstitial();
    ASSERT_EQ(screen.kinds.size(), 1u);
    EXPECT_EQ(screen.kinds[0], Engine::AdKind::Interstitial);
    screen.Close(true);
    net.Tick(SimulatedAdNetwork::kMinInterstitialIntervalSecs - 1.0f);
    net.ShowInterstitial(); // too soon: nothing
    EXPECT_EQ(screen.kinds.size(), 1u);
    // The two steps add up to exactly the minimum interval, which is already enough.
    net.Tick(1.0f);
    net.ShowInterstitial();
    EXPECT_EQ(screen.kinds.size(), 2u);
    // One notification for each interstitial shown; the call under Never and the one made too soon
    // left none.
    EXPECT_EQ(log, (std::vector<std::string>{"inter", "inter"}));
}
