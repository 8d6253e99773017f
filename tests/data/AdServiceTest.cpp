/*
 * Checks what the manager does with advert requests in three states: no advert ready, an advert
 * ready, and no-ads. The fixture puts a fake network and three hooks into the shared DataMgr, so
 * shown adverts, toasts and pacing resets land in plain fields that the tests read. A rewarded
 * advert is finished by hand: the fake keeps the callback, and the test calls it when the advert
 * should end.
 */
#include "data/DataMgr.h"
#include "framework/events/game/LGRVRewardUser.h"
#include "platform/ads/IAdNetwork.h"
#include "platform/scene/Scene.h"
#include "platform/store/PrefsStore.h"
#include "support/EventRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kiln::CommonAdType;
using Kiln::DataMgr;

class FakeNetwork final : public Engine::IAdNetwork {
public:
    bool IsRewardedReady() const override { return ready; }
    // Keeps the callback instead of running it, so a test can look at the state between showing
    // the advert and paying for it. A second call replaces a callback still waiting.
    bool ShowRewarded(const std::string& name, std::function<void()> done) override {
        shown.push_back(name);
        pending = std::move(done);
        return true;
    }
    void ShowInterstitial() override { ++interstitials; }
    bool ready = false;
    std::vector<std::string> shown;
    std::function<void()> pending;
    int interstitials = 0;
};

class AdServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PrefsStore::SetCurrent(&mStore);
        Engine::Scene::SetCurrent(&mScene);
        mgr = DataMgr::Instance();
        mSaved = mgr->mAdNetwork;
        mgr->mAdNetwork = &mNet;
        mgr->mAdHooks.IsNoAd = [this] { return mNoAd; };
        mgr->mAdHooks.ResetPacing = [this] { ++mResets; };
        mgr->mAdHooks.ShowTip = [this](const std::string& t) { mTips.push_back(t); };
    }
    void TearDown() override {
        // The hooks capture this fixture and the network pointer leads to its mNet, so both must
        // leave the manager before the fixture dies.
        mgr->mAdHooks = {};
        mgr->mAdNetwork = mSaved;
        mScene.Clear();
        Engine::Scene::SetCurrent(nullptr);
        Engine::PrefsStore::SetCurrent(nullptr);
    }
    Engine::PrefsStore mStore;
    Engine::Scene mScene;
    DataMgr* mgr = nullptr;
    Engine::IAdNetwork* mSaved = nullptr;
    FakeNetwork mNet;
    bool mNoAd = false;
    int mResets = 0;
    std::vector<std::string> mTips;
};

} // namespace

TEST_F(AdServiceTest, RewardedRequestsByState) {
    KilnTest::EventRecorder<Tallow::LGRVRewardUser> rewards;
    int paid = 0;
    // Not ready: the toast, no reward, yet the pacing starts again.
    mgr->ShowRewardAD(CommonAdType::CommonAD_FloorReset, [&] { ++paid; });
    EXPECT_EQ(mTips, std::vector<std::string>{"Please wait, AD not ready"});
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(mResets, 1);
    // Ready: the network plays it under the reason's name; paid when it calls back.
    mNet.ready = true;
    mgr->ShowRewardAD(CommonAdType::CommonAD_FloorReset, [&] { ++paid; });
    ASSERT_EQ(mNet.shown, std::vector<std::string>{"CommonAD_FloorReset"});
    EXPECT_EQ(paid, 0);
    mNet.pending();
    EXPECT_EQ(paid, 1);
    // No-ads: paid at once, no advert, no reward notification.
    mNoAd = true;
    mgr->ShowRewardAD(CommonAdType::CommonAD_UpgradeAttr, [&] { ++paid; });
    EXPECT_EQ(paid, 2);
    EXPECT_EQ(mNet.shown.size(), 1u);
    EXPECT_TRUE(rewards.mEvents.empty());
    // One reset per request, however it ended: not ready, played, and no-ads.
    EXPECT_EQ(mResets, 3);
    EXPECT_EQ(std::any_cast<CommonAdType>(mgr->mLastRewardADType), CommonAdType::CommonAD_UpgradeAttr);
}

TEST_F(AdServiceTest, InterstitialsAndCaps) {
    mgr->ShowIntertitialAd();
    EXPECT_EQ(mNet.interstitials, 1);
    mNoAd = true;
    mgr->ShowIntertitialAd();
    EXPECT_EQ(mNet.interstitials, 1);
    // The skipped interstitial resets the pacing as well.
    EXPECT_EQ(mResets, 2);
    mgr->mCommonAd2CountDict[CommonAdType::CommonAD_Spin] = 3;
    EXPECT_EQ(mgr->CommonAD2LimitCount(CommonAdType::CommonAD_Spin), 3);
    // A type with no entry in the dictionary falls back to the default limit.
    EXPECT_EQ(mgr->CommonAD2LimitCount(CommonAdType::CommonAD_UpgradeAttr), mgr->mDefaultAdLimitCount);
    mgr->mCommonAd2CountDict.clear();
}
