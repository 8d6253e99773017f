/*
 * Tests the daily limits and the timed advert-free period of NoAdMgr against a simulated clock and
 * an in-memory preferences store. Counters are kept under keys that contain the local date, so
 * moving the clock is enough to start a new day. Each test gets a fresh manager, with store and
 * clock installed before Init runs.
 */
#include "framework/save/LocalSave.h"
#include "meta/ads/NoAdMgr.h"
#include "platform/Clock.h"
#include "platform/store/PrefsStore.h"

#include <gtest/gtest.h>

using Kiln::CommonAdType;
using Kiln::NoAdMgr;

namespace {

class NoAdMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PrefsStore::SetCurrent(&mStore);
        // 2024-03-07 12:00 local, in seconds since 0001-01-01.
        Engine::Clock::UseSimulated(63845366400.0 + 12 * 3600.0);
        mgr = std::make_unique<NoAdMgr>();
        mgr->Init();
    }
    void TearDown() override {
        // The manager goes while its store is still current. IsEnabled is static and would
        // otherwise carry over into the next test.
        mgr.reset();
        NoAdMgr::IsEnabled = false;
        Engine::Clock::Reset();
        Engine::PrefsStore::SetCurrent(nullptr);
    }
    Engine::PrefsStore mStore;
    std::unique_ptr<NoAdMgr> mgr;
};

} // namespace

TEST_F(NoAdMgrTest, DatedCountersCountOnlyForNoAdsAndStartAgainNextDay) {
    EXPECT_EQ(NoAdMgr::LimitKeyName(CommonAdType::CommonAD_Spin), "NoAdLimit_CommonAD_Spin_2024_03_07");
    mgr->IncLimitCount(CommonAdType::CommonAD_UpgradeAttr, 1); // adverts on: nothing
    EXPECT_EQ(mgr->QueryUsedCount(CommonAdType::CommonAD_UpgradeAttr), 0);
    // While adverts are on, even a maximum of 0 does not count as reached.
    EXPECT_FALSE(mgr->IsLimiteForMax(CommonAdType::CommonAD_UpgradeAttr, 0));

    mgr->NoAd();
    for (int i = 0; i < 10; ++i) mgr->IncLimitCount(CommonAdType::CommonAD_UpgradeAttr, 1);
    // Ten uses against a maximum of 10 already count as limited, so the comparison includes the
    // maximum itself.
    EXPECT_TRUE(mgr->IsLimiteForMax(CommonAdType::CommonAD_UpgradeAttr, 10));
    EXPECT_FALSE(mgr->IsLimiteForMax(CommonAdType::CommonAD_MissionSkip, 10));
    EXPECT_EQ(mgr->mKeys->Val(), std::vector<std::string>{"NoAdLimit_CommonAD_UpgradeAttr_2024_03_07"});

    // Past midnight the cap starts again; the old counter goes at focus loss.
    Engine::Clock::AddOffset(12 * 3600.0);
    // Noon plus 12 hours is 00:00 on 8 March. The lookup now uses a key with the new date, which
    // has no count yet.
    EXPECT_EQ(mgr->QueryUsedCount(CommonAdType::CommonAD_UpgradeAttr), 0);
    mgr->IncLimitCount(CommonAdType::CommonAD_UpgradeAttr, 1);
    mgr->ClearNoUsedData();
    EXPECT_EQ(mgr->mKeys->Val(), std::vector<std::string>{"NoAdLimit_CommonAD_UpgradeAttr_2024_03_08"});
    EXPECT_FALSE(Tallow::LocalSave::HasKey("NoAdLimit_CommonAD_UpgradeAttr_2024_03_07"));
    EXPECT_EQ(mgr->QueryUsedCount(CommonAdType::CommonAD_UpgradeAttr), 1);
}

TEST_F(NoAdMgrTest, TimedNoAdsAddsUpAndEnds) {
    EXPECT_FALSE(mgr->IsNoAd());
    mgr->IncNoAdForSecs(100);
    mgr->IncNoAdForSecs(50);
    EXPECT_DOUBLE_EQ(mgr->LeftTimeOfNoAd(), 150.0);
    EXPECT_TRUE(mgr->IsNoAd());
    // One second past the 150 granted: the time left is reported as 0, not as -1.
    Engine::Clock::AddOffset(151.0);
    EXPECT_FALSE(mgr->IsNoAd());
    EXPECT_EQ(mgr->LeftTimeOfNoAd(), 0.0);
}

TEST_F(NoAdMgrTest, TheTwentyFirstCachedCounterEmptiesTheCache) {
    int opened = 0;
    // Repeating one type would not grow the cache, so the loop walks through different enum
    // entries.
    for (const auto& entry : Tallow::EnumEntries<CommonAdType>()) {
        mgr->QueryLimitCfg(entry.value);
        if (++opened == 21) break;
    }
    EXPECT_EQ(mgr->mLimits.size(), NoAdMgr::kMaxCachedLimits);
    // One more type on a full cache clears all of it and then stores itself, which leaves one
    // entry; a cache that evicted a single entry would stay full.
    mgr->QueryLimitCfg(CommonAdType::CommonAD_SkipWait);
    EXPECT_EQ(mgr->mLimits.size(), 1u);
}
