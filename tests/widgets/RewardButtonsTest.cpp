/*
 * Drives the reward buttons, the countdown button and the star bar without a real advert network.
 * The fixture installs a fake network and its own hooks in the shared DataMgr, so a test steers
 * the offer through plain fields: whether an advert is ready, whether adverts are switched off and
 * how many uses were spent. RefreshAD turns a check result and those fields into the button's
 * look, OnNormal presses it, and running the stored callback plays the part of a finished advert.
 */
#include "data/DataMgr.h"
#include "framework/ui/KyButton.h"
#include "platform/ads/IAdNetwork.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "widgets/buff/LeftTimeBtn.h"
#include "widgets/buff/StarProgress.h"
#include "widgets/reward/ConditionBtn.h"
#include "widgets/reward/FreeBtn.h"

#include <gtest/gtest.h>

namespace {

using Kiln::CheckResult;
using Kiln::CheckStatus;
using Kiln::CommonAdType;
using Kiln::DataMgr;

// Keeps the completion callback instead of running it, so the test decides when the advert pays
// and can act in between. ShowRewarded accepts regardless of `ready`, which only feeds
// IsRewardedReady.
class FakeNetwork final : public Engine::IAdNetwork {
public:
    bool IsRewardedReady() const override { return ready; }
    bool ShowRewarded(const std::string&, std::function<void()> done) override {
        pending = std::move(done);
        return true;
    }
    void ShowInterstitial() override {}
    bool ready = false;
    std::function<void()> pending;
};

class RewardButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PrefsStore::SetCurrent(&mStore);
        Engine::Scene::SetCurrent(&mScene);
        data = DataMgr::Instance();
        // DataMgr is shared beyond this test, so the network found here is put back in TearDown.
        mSaved = data->mAdNetwork;
        data->mAdNetwork = &mNet;
        data->mAdHooks.IsNoAd = [this] { return mNoAd; };
        data->mAdHooks.NoAdUsedCount = [this](CommonAdType) { return mUsed; };
        data->mAdHooks.CountRewardPress = [this] { ++mPresses; };
        data->mAdHooks.CountNoAdUse = [this](CommonAdType) { ++mUsed; };
    }
    void TearDown() override {
        // The hooks capture this fixture and must be gone before it is destroyed.
        data->mAdHooks = {};
        data->mAdNetwork = mSaved;
        // Objects are cleared while the scene and the store are still the current ones.
        mScene.Clear();
        Engine::Scene::SetCurrent(nullptr);
        Engine::PrefsStore::SetCurrent(nullptr);
    }
    // Builds the object tree a button expects: the clickable part on the button itself, cost and
    // advert badge as children, and the badge's text below the badge. It fills just the fields
    // both button types share.
    template <typename B>
    B* MakeButton() {
        Engine::GameObject* go = mScene.CreateObject("btn");
        auto* btn = go->AddComponent<B>();
        btn->btnMain = go->AddComponent<Tallow::KyButton>();
        btn->txtCost = mScene.CreateObject("txtCost", go)->AddComponent<Engine::Text>();
        btn->goADInfo = mScene.CreateObject("goADInfo", go);
        btn->txtAdDesc = mScene.CreateObject("txtAdDesc", btn->goADInfo)->template AddComponent<Engine::Text>();
        // Called by hand, and only after the fields are assigned, so that Awake finds them set.
        btn->Awake();
        return btn;
    }
    Engine::PrefsStore mStore;
    Engine::Scene mScene;
    DataMgr* data = nullptr;
    Engine::IAdNetwork* mSaved = nullptr;
    FakeNetwork mNet;
    bool mNoAd = false;
    int mUsed = 0;
    int mPresses = 0;
};

} // namespace

TEST_F(RewardButtonsTest, FreeButtonStateForEveryCheckAndAdvertState) {
    struct Case {
        const char* what;
        CheckStatus status;
        bool success, adReady, noAd;
        int used;
        bool shown, clickable, badge;
        const char* cost;
    };
    // The two no-ads rows fix the cap: with 9 uses spent the offer stands, with 10 it is gone,
    // even though an advert is ready in that row. A locked button is hidden, so its null cost is
    // never compared.
    const Case cases[] = {
        {"affordable", CheckStatus::Success, true, false, false, 0, true, true, false, "1.5K"},
        {"short, advert ready", CheckStatus::Fail_CoinNotEnough, false, true, false, 0, true, true, true, "1.5K"},
        {"short, no advert", CheckStatus::Fail_CoinNotEnough, false, false, false, 0, true, false, false, "1.5K"},
        {"short, no-ads under the cap", CheckStatus::Fail_CoinNotEnough, false, false, true, 9, true, true, true, "1.5K"},
        {"short, no-ads over the cap", CheckStatus::Fail_CoinNotEnough, false, true, true, 10, true, false, false, "1.5K"},
        {"at the top level", CheckStatus::Fail_MAX, false, true, false, 0, true, false, false, "Max"},
        {"locked", CheckStatus::Fail_Locked, false, true, false, 0, false, false, false, nullptr},
        {"other failure", CheckStatus::Fail, false, true, false, 0, true, false, false, "1.5K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new button for each row, so nothing shown for an earlier row can leak into the next.
        Kiln::FreeBtn* btn = MakeButton<Kiln::FreeBtn>();
        mNet.ready = c.adReady;
        mNoAd = c.noAd;
        mUsed = c.used;
        btn->RefreshAD(CheckResult(c.success, c.status), 1500.0, CommonAdType::CommonAD_UpgradeAttr);
        EXPECT_EQ(btn->gameObject()->activeSelf(), c.shown);
        // The remaining columns mean nothing for a hidden button.
        if (!c.shown) continue;
        EXPECT_EQ(btn->btnMain->interactable, c.clickable);
        EXPECT_EQ(btn->goADInfo->activeSelf(), c.badge);
        EXPECT_EQ(btn->txtCost->text, c.cost);
        if (c.badge) {
            EXPECT_EQ(btn->txtAdDesc->text, "1.5K");
        }
    }
}

TEST_F(RewardButtonsTest, PressesGoToTheNormalPathOrToTheAdvert) {
    Kiln::FreeBtn* btn = MakeButton<Kiln::FreeBtn>();
    std::vector<bool> results;
    // The flag tells the paths apart: false for a normal press, true for a reward paid by an
    // advert.
    btn->mCommonEvent.AddCallable([&](bool ad) { results.push_back(ad); });
    btn->RefreshAD(CheckResult(true, CheckStatus::Success), 10.0, CommonAdType::CommonAD_UpgradeAttr);
    btn->OnNormal();
    EXPECT_EQ(results, std::vector<bool>{false});

    mNet.ready = true;
    btn->RefreshAD(CheckResult(false, CheckStatus::Fail_CoinNotEnough), 10.0, CommonAdType::CommonAD_UpgradeAttr);
    btn->OnNormal();
    EXPECT_EQ(results.size(), 1u); // nothing until the advert pays
    // Running an empty std::function would throw, so the test stops here if no advert was
    // requested.
    ASSERT_TRUE(mNet.pending);
    // Refreshed meanwhile: the reward still arrives.
    btn->RefreshAD(CheckResult(true, CheckStatus::Success), 10.0, CommonAdType::CommonAD_UpgradeAttr);
    mNet.pending();
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    // Checked after the payout: the total equals the two OnNormal calls.
    EXPECT_EQ(mPresses, 2);

    // A condition button takes the advert on any failure.
    auto* cond = MakeButton<Kiln::ConditionBtn>();
    // MakeButton does not know this field; sharing the cost text is enough, as only the reward is
    // read back.
    cond->txtReward = cond->txtCost;
    // The network is still ready from above. The same plain Fail gives a FreeBtn no advert, as the
    // "other failure" row shows. 2000 is written "2K", without a decimal.
    cond->RefreshAD(CheckResult(false, CheckStatus::Fail), 2000.0, CommonAdType::CommonAD_MissionSkip);
    EXPECT_TRUE(cond->IsOfferingAD());
    EXPECT_EQ(cond->txtReward->text, "2K");
}

TEST_F(RewardButtonsTest, TimeButtonAndStars) {
    Engine::GameObject* go = mScene.CreateObject("time");
    auto* time = go->AddComponent<Kiln::LeftTimeBtn>();
    time->txtLeftTime = go->AddComponent<Engine::Text>();
    // Less than a second left still counts as time left: the button stays visible although its
    // text reads 00:00. Only the zero below hides it.
    time->SetLeftTime(0.4f);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(time->txtLeftTime->text, "00:00");
    time->SetLeftTime(0.0f);
    EXPECT_FALSE(go->activeSelf());

    Engine::GameObject* root = mScene.CreateObject("stars");
    auto* stars = root->AddComponent<Kiln::StarProgress>();
    stars->mStars = root->transform();
    // The bar is created outside `root`, whose children are the star slots.
    stars->mImgStepProgress = mScene.CreateObject("bar")->AddComponent<Engine::Image>();
    std::vector<Engine::GameObject*> lit;
    // The inner call makes a slot under the root and the outer one puts a single `lit` object into
    // it.
    for (int i = 0; i < 5; ++i) lit.push_back(mScene.CreateObject("lit", mScene.CreateObject("slot", root)));
    stars->SetData(2, 0.5f);
    EXPECT_FLOAT_EQ(stars->mImgStepProgress->fillAmount, 0.5f);
    // Two stars light slots 0 and 1; slots 2 to 4 must be dark.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(lit[i]->activeSelf(), i < 2) << i;
}
