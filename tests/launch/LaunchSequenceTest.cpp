/*
 * Drives a launcher through its start frame by frame and checks what it leaves behind: loaded
 * tables, a stored version, bound hooks and managers that tick. Launchers live in the current
 * scene, so a test first asks for the instance and then runs frames, since start completes during
 * those frames and not on creation. Results are read from the store, from the static table caches
 * and from captured log lines, whose order stands for the order of the start steps. The caches and
 * managers are process-wide, so tests clear or sample them before comparing.
 */
#include "launch/GameLaunch.h"
#include "launch/Init.h"
#include "economy/hook/EconomyHooks.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/ResourceStore.h"
#include "platform/Time.h"
#include "platform/scene/Scene.h"
#include "platform/store/PrefsStore.h"
#include "refdata/tables/RefFactory.h"
#include "refdata/tables/RefFloor.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>

namespace {

// A fresh scene and an in-memory store per test, the shipped assets as root.
class LaunchSequenceTest : public ::testing::Test {
protected:
    // Store, asset roots and scene are global, so they are set before a test creates its launcher.
    // Setting the roots again here also undoes a test that pointed them elsewhere.
    void SetUp() override {
        Engine::Time::Reset();
        Engine::PrefsStore::SetCurrent(&mStore);
        Engine::ResourceStore::Instance().SetRoots({KILN_SOURCE_ASSETS});
        Engine::Scene::SetCurrent(&mScene);
    }
    // The scene is cleared while it and the store are still current, so objects going away can
    // still reach both. The globals are then reset because they point at members that die with the
    // fixture.
    void TearDown() override {
        mScene.Clear();
        Engine::Scene::SetCurrent(nullptr);
        Engine::PrefsStore::SetCurrent(nullptr);
    }
    // Steps are a fixed 1/60 s, so elapsed time is exact enough to assert on: 6 frames make 0.1 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) mScene.Tick(1.0f / 60.0f);
    }

    Engine::PrefsStore mStore;
    Engine::Scene mScene;
};

} // namespace

TEST(InitTest, SeedsTheSharedGenerator) {
    Kiln::Init::OnBeforeSceneLoadRuntimeMethod();
    uint32_t first = Engine::Random::Generator()();
    // The standard fixes the output of mt19937 for a given seed, so equal first draws show the
    // seed was applied. A draw taken in between would shift the sequence and fail the test.
    std::mt19937 expected(2199032);
    EXPECT_EQ(first, expected());
}

TEST_F(LaunchSequenceTest, StartsLoadsTablesAndStoresTheVersionOnce) {
    Engine::LogCapture log;
    auto* launch = Kiln::GameLaunch::Instance();
    EXPECT_FALSE(launch->inited);
    Frames(5);
    EXPECT_TRUE(launch->inited);
    EXPECT_EQ(mStore.GetString("Game_Version", ""), KILN_VERSION);
    EXPECT_FALSE(Kiln::RefFactory::cacheMap().empty());
    // The floor table holds ten rows for each factory.
    EXPECT_EQ(Kiln::RefFloor::cacheMap().size(), Kiln::RefFactory::cacheMap().size() * 10);
    // Start, tables, end, in this order.
    const auto& lines = log.Lines();
    // A line that was not logged yields lines.size(). The chain of comparisons therefore also
    // proves presence: a missing line fails where it stands on the left, and the last check covers
    // the end line.
    auto at = [&](const std::string& text) { return std::find(lines.begin(), lines.end(), text) - lines.begin(); };
    EXPECT_LT(at("Launch InitSingleton"), at("RefDataMgr Init Start!!!"));
    EXPECT_LT(at("RefDataMgr Init Start!!!"), at("RefDataMgr Init End!!!"));
    EXPECT_LT(at("RefDataMgr Init End!!!"), static_cast<long>(lines.size()));
    EXPECT_EQ(launch->ProjectResPath("UI"), "Kiln/UI");
}

namespace {

// A launcher of its own that records the version hooks.
struct VersionProbe : Kiln::Launch<VersionProbe> {
    // Static, so a case can empty the list before its launcher exists and read it without holding
    // the instance.
    static inline std::vector<std::string> calls;
    void OnApplicationFocus(bool) override {}
    void OnApplicationQuit() override {}
    void OnVersionInit(const std::string& ver) override { calls.push_back("init " + ver); }
    void OnVersionUpgrade(const std::string& oldVer, const std::string& newVer) override {
        calls.push_back("upgrade " + oldVer + " " + newVer);
    }
};

} // namespace

TEST_F(LaunchSequenceTest, VersionHooksFollowTheStoredVersion) {
    struct Case {
        std::optional<std::string> stored;
        std::vector<std::string> calls;
    };
    const std::string v = KILN_VERSION;
    // No stored version calls init, an equal one calls nothing, and a different one calls upgrade
    // with the old version first.
    for (const Case& c : {Case{std::nullopt, {"init " + v}}, Case{v, {}}, Case{"0.0.1", {"upgrade 0.0.1 " + v}}}) {
        SCOPED_TRACE(c.stored.value_or("(absent)"));
        // Each case needs a launcher that starts afresh and a store without the version the
        // previous case wrote.
        mScene.Clear();
        mStore.DeleteAll();
        if (c.stored) mStore.SetString("Game_Version", *c.stored);
        VersionProbe::calls.clear();
        VersionProbe::Instance();
        Frames(5);
        EXPECT_EQ(VersionProbe::calls, c.calls);
        EXPECT_EQ(mStore.GetString("Game_Version", "absent"), v);
    }
}

TEST_F(LaunchSequenceTest, FocusLossSavesEvenBeforeStartHasFinished) {
    Engine::LogCapture log;
    auto* launch = Kiln::GameLaunch::Instance();
    // No frame has run yet, so the handler has to work on a launcher whose start is still pending.
    launch->OnApplicationFocus(false);
    EXPECT_TRUE(log.Contains("OnApplicationFocus False"));
    EXPECT_FALSE(launch->inited);
}

TEST_F(LaunchSequenceTest, MissingTablesAreLoggedAndStartGoesOn) {
    Engine::ResourceStore::Instance().SetRoots({"/nonexistent-kiln-assets"});
    // Rows loaded by an earlier test in the same process would otherwise remain and hide that
    // nothing was loaded.
    Kiln::RefFactory::cacheMap().clear();
    Kiln::RefFloor::cacheMap().clear();
    Engine::LogCapture log;
    auto* launch = Kiln::GameLaunch::Instance();
    Frames(5);
    EXPECT_TRUE(launch->inited);
    EXPECT_TRUE(log.Contains("Failed Load_RefData from Kiln/Refdata/Factory"));
    EXPECT_TRUE(log.Contains("Failed Load_RefData from Kiln/Refdata/Floor"));
    EXPECT_TRUE(Kiln::RefFloor::cacheMap().empty());
    // One after the other, the managers' tables first and the game's own last.
    const std::string prefix = "Failed Load_RefData from ";
    std::vector<std::string> order;
    for (const std::string& line : log.Lines())
        if (line.rfind(prefix, 0) == 0) order.push_back(line.substr(prefix.size()));
    // Comparing the whole list pins the order and also catches a table that is tried twice or left
    // out.
    EXPECT_EQ(order, (std::vector<std::string>{"refdata/upgrade", "refdata/tipgift", "refdata/tipguide", "refdata/tipnew",
                                               "refdata/mission", "refdata/achievement", "refdata/shop", "refdata/spin",
                                               "Kiln/Refdata/Factory", "Kiln/Refdata/Floor"}));
}

TEST_F(LaunchSequenceTest, MetaManagersAreSwitchedOnLoadedCreatedAndTicked) {
    Engine::LogCapture log;
    Kiln::GameLaunch::Instance();
    Frames(5);
    ASSERT_TRUE(Kiln::GameLaunch::Instance()->inited);
    EXPECT_TRUE(Kiln::TipMgr::IsEnabled && Kiln::MissionMgr::IsEnabled && Kiln::AchievementMgr::IsEnabled &&
                Kiln::ShopMgr::IsEnabled && Kiln::SpinMgr::IsEnabled && Kiln::FlyMgr::IsEnabled &&
                Kiln::RateMgr::IsEnabled);
    // Every table is loaded and the slots are filled from the mission table.
    const auto& lines = log.Lines();
    auto at = [&](const std::string& text) { return std::find(lines.begin(), lines.end(), text) - lines.begin(); };
    EXPECT_LT(at("FillMissionInfo MissionIndex:0,MissionId:1"), static_cast<long>(lines.size()));
    EXPECT_FALSE(Kiln::RefTipGift::cacheMap().empty());
    EXPECT_FALSE(Kiln::RefSpin::cacheMap().empty());
    // The launcher's mission set-up came before the slots were filled.
    EXPECT_EQ(Kiln::MissionMgr::Instance()->mRandomTypeList.size(), 4u);
    EXPECT_EQ(Kiln::MissionMgr::Instance()->mCurMissionList.size(), 3u);
    // The floors price in the achievements and the rate prompt is bound.
    EXPECT_EQ(Kiln::EconomyHooks::Bound().AchievementSubject, &Kiln::AchievementMgr::Instance()->mSubject);
    EXPECT_TRUE(Kiln::EconomyHooks::Bound().TryShowRateWindow);
    // The tips and the flying reward run on the launcher's tick.
    const float flyWait = Kiln::FlyMgr::Instance()->curShowFlyTime;
    const float giftTime = Kiln::TipMgr::Instance()->mGiftCountDown->_mCurTime;
    Frames(6);
    EXPECT_NEAR(Kiln::FlyMgr::Instance()->curShowFlyTime - flyWait, 0.1f, 1e-4f);
    EXPECT_NEAR(Kiln::TipMgr::Instance()->mGiftCountDown->_mCurTime - giftTime, 0.1f, 1e-4f);
    // With the switch off, six more frames must add nothing: the difference stays at 0.1 instead
    // of reaching 0.2.
    Kiln::GameLaunch::Instance()->mIsUpdateOtherMgr = false;
    Frames(6);
    EXPECT_NEAR(Kiln::FlyMgr::Instance()->curShowFlyTime - flyWait, 0.1f, 1e-4f);
}
