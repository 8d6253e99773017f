/*
 * Drives DataMgr through its settings, diamonds, guide, status history, ids, timers and events,
 * against a store and a scene made anew for each test. Init reads the stored values, so whatever a
 * test wants read must be in the store before that call. The timer tests move time with RunFrames,
 * which starts a frame and then ticks the manager. Results are read back from the manager, the
 * store, the captured log and the recorded events.
 */
#include "framework/events/EventManager.h"
#include "framework/events/game/LGDiamondChange.h"
#include "framework/events/game/LGEventFactoryUnlock.h"
#include "framework/events/game/LGEventFactoryUpLevel.h"
#include "framework/events/game/LGEventFloorUnlock.h"
#include "framework/events/game/LGEventGameSave.h"
#include "framework/events/game/LGEventSettingChange.h"
#include "framework/events/game/LGRVRewardUser.h"
#include "data/DataMgr.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/scene/Scene.h"
#include "platform/store/PrefsStore.h"

#include "platform/audio/HeadlessAudio.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "framework/ui/KyButton.h"
#include "platform/ResourceStore.h"
#include "framework/sound/SoundMgr.h"
#include "support/EventRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kiln::DataMgr;
using Tallow::EventManager;
using Kiln::GameMainStatus;
using Kiln::GameSubStatus;

template <typename E>
using EventRecorder = KilnTest::EventRecorder<E>;

class DataMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PrefsStore::SetCurrent(&mStore);
        Engine::Time::Reset();
        Engine::Scene::SetCurrent(&mScene);
        mgr = DataMgr::Instance();
    }
    void TearDown() override {
        // The scene is emptied while it and the store are still current, so objects being
        // destroyed can still reach them. Both are members of the fixture, so the global pointers
        // must be unset before it dies.
        mScene.Clear();
        Engine::Scene::SetCurrent(nullptr);
        Engine::Time::Reset();
        Engine::PrefsStore::SetCurrent(nullptr);
    }

    // Runs frames of dt seconds of real time through the manager's tick.
    void RunFrames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            // The frame begins first, so that the tick counts this step and not the one before.
            Engine::Time::BeginFrame(dt);
            mgr->LogicUpdate();
        }
    }

    Engine::PrefsStore mStore;
    Engine::Scene mScene;
    DataMgr* mgr = nullptr;
};

TEST_F(DataMgrTest, FirstStartReadsDefaultsAndWritesNothing) {
    mgr->Init("Kiln");
    EXPECT_TRUE(mgr->inited);
    EXPECT_TRUE(mgr->mSound());
    EXPECT_TRUE(mgr->mMusic());
    EXPECT_TRUE(mgr->mVibration());
    EXPECT_EQ(mgr->mLaungue(), "English");
    EXPECT_EQ(mgr->mGuideLevel(), 1);
    EXPECT_EQ(mgr->mDiamond(), 0.0);
    EXPECT_EQ(mgr->mPlaySeconds(), 0.0);
    EXPECT_EQ(mgr->mStatus(), GameMainStatus::Idle);
    EXPECT_EQ(mgr->mSubStatus(), GameSubStatus::Idle);
    EXPECT_EQ(mgr->ProjectResPath("Sound/coin"), "Kiln/Sound/coin");
    EXPECT_EQ(mStore.Count(), 0u) << "creating the keys must not write them";
    EXPECT_FALSE(mStore.IsDirty());
}

TEST_F(DataMgrTest, StoredValuesAreReadAtInit) {
    mStore.SetInt("Global_Sound", 0);
    mStore.SetInt("Global_Vibration", 2); // anything but 1 reads off
    mStore.SetString("Global_Lauguage", "Chinese");
    // Diamonds and play time are doubles kept as text, unlike the integer settings.
    mStore.SetString("Global_Diamond", "12.5");
    mStore.SetString("Global_PlaySeconds", "3600");
    mStore.SetInt("Global_GuideLevel", 3);
    mStore.SetInt("Global_MaxItemID", 41);
    std::vector<std::string> applied;
    // Set before Init, since Init itself hands the stored language to this hook, once.
    mgr->mApplyLanguage = [&](const std::string& language) { applied.push_back(language); };
    mgr->Init("Kiln");
    EXPECT_FALSE(mgr->mSound());
    EXPECT_TRUE(mgr->mMusic());
    EXPECT_FALSE(mgr->mVibration());
    EXPECT_EQ(mgr->mLaungue(), "Chinese");
    EXPECT_EQ(applied, std::vector<std::string>{"Chinese"});
    EXPECT_EQ(mgr->mDiamond(), 12.5);
    EXPECT_EQ(mgr->mPlaySeconds(), 3600.0);
    EXPECT_EQ(mgr->mGuideLevel(), 3);
    // The stored number is the last id given out, so the next one is 41 + 1.
    EXPECT_EQ(mgr->NewItemID(), 42);
}

TEST_F(DataMgrTest, TogglesAndLanguageRaiseSettingChange) {
    mgr->Init("Kiln");
    EventRecorder<Tallow::LGEventSettingChange> settings;
    std::vector<std::string> applied;
    mgr->mApplyLanguage = [&](const std::string& language) { applied.push_back(language); };

    mgr->ToggleSound();
    EXPECT_FALSE(mgr->mSound());
    EXPECT_EQ(mStore.GetInt("Global_Sound", -1), 0);
    mgr->ToggleSound();
    EXPECT_TRUE(mgr->mSound());
    EXPECT_EQ(mStore.GetInt("Global_Sound", -1), 1);
    mgr->ToggleMusic();
    mgr->ToggleVibration();
    // Setting the language writes its key and raises the event as a toggle does, and also calls
    // the apply hook.
    mgr->mLaungue("Japanese");

    std::vector<std::string> keys;
    for (const auto& evt : settings.mEvents) keys.push_back(evt.mSettingType);
    EXPECT_EQ(keys, (std::vector<std::string>{"Global_Sound", "Global_Sound", "Global_Music", "Global_Vibration",
                                              "Global_Lauguage"}));
    EXPECT_FALSE(mgr->mMusic());
    EXPECT_FALSE(mgr->mVibration());
    EXPECT_EQ(mStore.GetString("Global_Lauguage", ""), "Japanese");
    EXPECT_EQ(applied, std::vector<std::string>{"Japanese"});
}

TEST_F(DataMgrTest, VibrationSettingGatesImpacts) {
    mgr->Init("Kiln");
    Engine::LogCapture capture;
    mgr->LightImpact();
    mgr->HeavyImpact();
    mgr->ToggleVibration();
    // Vibration is off by now, so this impact must leave no line in the log.
    mgr->MediumImpact();
    EXPECT_EQ(capture.Count("Haptics LightImpact"), 1u);
    EXPECT_EQ(capture.Count("Haptics HeavyImpact"), 1u);
    EXPECT_EQ(capture.Count("Haptics MediumImpact"), 0u);
}

TEST_F(DataMgrTest, SoundAndMusicSettingsGateTheSoundPlayer) {
    Engine::HeadlessAudio audio;
    Engine::AudioService::Set(&audio);
    // The resource roots belong to a shared instance, so they are kept here and put back at the
    // end.
    auto roots = Engine::ResourceStore::Instance().Roots();
    Engine::ResourceStore::Instance().SetRoots({KILN_BUILD_ASSETS});
    mgr->Init("Kiln");
    // The sound player makes its sources on its first frame.
    Tallow::SoundMgr::Instance();
    mScene.Tick(0.5f);
    mgr->PlaySound("Sound/coin");
    mgr->PlayMusic("Sound/music");
    EXPECT_EQ(audio.currentMusic(), "Kiln/Sound/music");
    // A usable button's click is heard, through the same setting.
    Engine::GameObject* go = mScene.CreateObject("btn");
    go->AddComponent<Engine::RectTransform>();
    auto* button = go->AddComponent<Tallow::KyButton>();
    Engine::PointerEventData click;
    mScene.Tick(0.5f);
    button->OnPointerClick(click);
    mgr->ToggleSound();
    mScene.Tick(0.5f);
    mgr->PlaySound("Sound/click");
    button->OnPointerClick(click);
    // The click sound was asked for three times but is heard once: the last two requests came
    // after sound was switched off.
    EXPECT_EQ(audio.EffectsPlayed(), (std::vector<std::string>{"Kiln/Sound/coin", "Kiln/Sound/click"}));

    // Music off stops the loop at once and keeps it off; on again plays the
    // music last asked for.
    mgr->ToggleMusic();
    EXPECT_FALSE(audio.musicPlaying());
    // Asked for while music is off: it stays silent but is remembered, and the next toggle starts
    // it instead of Sound/music.
    mgr->PlayMusic("Sound/reward");
    EXPECT_FALSE(audio.musicPlaying());
    mgr->ToggleMusic();
    EXPECT_EQ(audio.currentMusic(), "Kiln/Sound/reward");
    EXPECT_TRUE(audio.events().back().loop);
    // The audio object is a local, so the service must let go of it before the test returns.
    Engine::AudioService::Set(nullptr);
    Engine::ResourceStore::Instance().SetRoots(roots);
}

TEST_F(DataMgrTest, DiamondsRaiseBothNotificationsOnEveryChange) {
    mgr->Init("Kiln");
    EventRecorder<Tallow::LGDiamondChange> busEvents;
    std::vector<double> seenByHandler;
    mgr->OnDiamondChange0.AddCallable([&] { seenByHandler.push_back(mgr->mDiamond()); });

    mgr->AddDiamond(30);
    mgr->AddDiamond(-12.5);
    // A change of zero still raises both notifications, which is why 17.5 is seen twice and the
    // bus counts three.
    mgr->AddDiamond(0);
    EXPECT_EQ(mgr->mDiamond(), 17.5);
    EXPECT_EQ(seenByHandler, (std::vector<double>{30, 17.5, 17.5})) << "raised after the value changed";
    EXPECT_EQ(busEvents.mEvents.size(), 3u);
    EXPECT_EQ(mStore.GetString("Global_Diamond", ""), "17.5");
}

// TriggerGuide(n) moves the level to n + 1 when the level is n, and does nothing otherwise. The
// calls 2, 1, 3, 2, 3 therefore leave the level at 1, 2, 2, 3 and 4.
TEST_F(DataMgrTest, GuideAdvancesOnlyFromTheNamedStep) {
    mgr->Init("Kiln");
    mgr->TriggerGuide(2); // not there yet
    EXPECT_EQ(mgr->mGuideLevel(), 1);
    mgr->TriggerGuide(1);
    EXPECT_EQ(mgr->mGuideLevel(), 2);
    mgr->TriggerGuide(3);
    EXPECT_EQ(mgr->mGuideLevel(), 2);
    mgr->TriggerGuide(2);
    mgr->TriggerGuide(3);
    EXPECT_EQ(mgr->mGuideLevel(), 4);
    EXPECT_EQ(mStore.GetInt("Global_GuideLevel", 0), 4);
}

TEST_F(DataMgrTest, StatusChangesLogRaiseAndKeepAShortHistory) {
    mgr->Init("Kiln");
    std::vector<Kiln::GameStatusData> changes;
    mgr->ActGameStatusChange.AddCallable([&](Kiln::GameStatusData data) { changes.push_back(data); });
    Engine::LogCapture capture;

    mgr->ChangeStatus(GameSubStatus::Ready);
    // Asking for the status already held is ignored: the two calls give one log line and one
    // notification.
    mgr->ChangeStatus(GameSubStatus::Ready);
    EXPECT_EQ(capture.Count("DataMgr ChangeStatus Idle=>Ready Idle=>Ready"), 1u);
    ASSERT_EQ(changes.size(), 1u);
    // The data carries the old main status, the new main status and the new sub status, in that
    // order.
    EXPECT_EQ(changes[0], Kiln::GameStatusData(GameMainStatus::Idle, GameMainStatus::Ready, GameSubStatus::Ready));

    // Continue has no main status of its own and counts as Running, so the two halves of the log
    // line differ.
    mgr->ChangeStatus(GameSubStatus::Continue);
    EXPECT_TRUE(capture.Contains("DataMgr ChangeStatus Ready=>Running Ready=>Continue"));
    EXPECT_EQ(mgr->mStatus(), GameMainStatus::Running);
    EXPECT_EQ(mgr->mSubStatus(), GameSubStatus::Continue);

    // Alternating keeps every change distinct: 2 entries so far, 19 more
    // make 21, which collapses the history to the latest one.
    const GameSubStatus cycle[] = {GameSubStatus::EndFail, GameSubStatus::Pause};
    // The last of the 18 is Pause, so the EndSuccess that follows is a real change. The history
    // then holds 2 + 18 = 20 entries and has not collapsed yet.
    for (int i = 0; i < 18; ++i) mgr->ChangeStatus(cycle[i % 2]);
    EXPECT_EQ(mgr->_mSubGameStatuses.size(), 20u);
    mgr->ChangeStatus(GameSubStatus::EndSuccess);
    ASSERT_EQ(mgr->_mSubGameStatuses.size(), 1u);
    EXPECT_EQ(mgr->mSubStatus(), GameSubStatus::EndSuccess);
    EXPECT_EQ(mgr->mStatus(), GameMainStatus::End);
    // Collapsing the history costs no notification: 2 + 18 + 1 = 21.
    EXPECT_EQ(changes.size(), 21u);
}

TEST_F(DataMgrTest, PopStatusGoesBackAndFallsBackToReady) {
    mgr->Init("Kiln");
    mgr->PopStatus(); // empty history: Ready
    EXPECT_EQ(mgr->mSubStatus(), GameSubStatus::Ready);
    EXPECT_EQ(mgr->_mSubGameStatuses.size(), 1u);

    mgr->ChangeStatus(GameSubStatus::Running);
    mgr->ChangeStatus(GameSubStatus::Pause);
    Engine::LogCapture capture;
    mgr->PopStatus(); // back to Running, pushed again
    EXPECT_TRUE(capture.Contains("DataMgr ChangeStatus Pause=>Running Pause=>Running"));
    EXPECT_EQ(mgr->mSubStatus(), GameSubStatus::Running);
    EXPECT_EQ(mgr->mStatus(), GameMainStatus::Running);
    // The pop drops Pause, finds Running on top and changes to it, which pushes it a second time.
    // So the length stays at three instead of falling to two.
    EXPECT_EQ(mgr->_mSubGameStatuses,
              (std::vector<GameSubStatus>{GameSubStatus::Ready, GameSubStatus::Running, GameSubStatus::Running}));

    // The one entry popped leaves the same status on top: nothing changes.
    std::vector<Kiln::GameStatusData> changes;
    mgr->ActGameStatusChange.AddCallable([&](Kiln::GameStatusData data) { changes.push_back(data); });
    mgr->PopStatus();
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(mgr->_mSubGameStatuses.size(), 2u);

    // Popping all the way down ends on one Ready, never on an empty history.
    for (int i = 0; i < 5; ++i) mgr->PopStatus();
    // From Ready, Running the first pop drops Running and pushes Ready again, and the second drops
    // that copy. The pops left over must still leave one Ready.
    EXPECT_EQ(mgr->_mSubGameStatuses, std::vector<GameSubStatus>{GameSubStatus::Ready});
    EXPECT_EQ(mgr->mStatus(), GameMainStatus::Ready);
}

TEST_F(DataMgrTest, ItemIdsPersistAndDynamicIdsWrap) {
    mgr->Init("Kiln");
    // An item id is raised first and then returned, so ids start at 1 and the store holds the last
    // one given out.
    EXPECT_EQ(mgr->NewItemID(), 1);
    EXPECT_EQ(mgr->NewItemID(), 2);
    EXPECT_EQ(mStore.GetInt("Global_MaxItemID", 0), 2);

    // Dynamic ids work the other way round: the counter is returned and then raised, so it holds
    // the next id. It is static and outlives a test, so it is set here before it is read.
    DataMgr::_mDynamicID(2147483645);
    EXPECT_EQ(DataMgr::NewDynamicID(), 2147483645);
    EXPECT_EQ(DataMgr::NewDynamicID(), 2147483646);
    EXPECT_EQ(DataMgr::_mDynamicID(), 0) << "the counter never holds the largest int";
    EXPECT_EQ(DataMgr::NewDynamicID(), 0);
    EXPECT_EQ(DataMgr::NewDynamicID(), 1);
    // The setter wraps the largest int as well, not just NewDynamicID.
    DataMgr::_mDynamicID(2147483647);
    EXPECT_EQ(DataMgr::_mDynamicID(), 0);

    mStore.SetInt("Global_MaxItemID", 2147483647);
    // mgr read its counter at Init, so a second manager is needed to start from the new stored
    // value.
    DataMgr fresh;
    fresh.Init("Kiln");
    EXPECT_EQ(fresh.NewItemID(), -2147483647 - 1) << "wraps like a 32-bit counter";
}

TEST_F(DataMgrTest, SpaceOfEarnTextCharacters) {
    // Three widths: 1.0 for the narrow characters, 2.75 for the digit 1, and 3.0 for the others
    // tried here, the space included.
    const std::pair<char, float> cases[] = {{'.', 1.0f}, {'i', 1.0f}, {'1', 2.75f}, {'m', 3.0f},
                                            {'7', 3.0f}, {'K', 3.0f}, {' ', 3.0f}};
    for (const auto& [c, width] : cases) EXPECT_EQ(mgr->GetSpace(c), width) << c;
    // The half list wins over the full list for a character in both.
    mgr->mFullStr.push_back('i');
    EXPECT_EQ(mgr->GetSpace('i'), 1.0f);
}

TEST_F(DataMgrTest, PlayTimeAddsWholeStepsOfScaledTime) {
    mgr->Init("Kiln");
    RunFrames(60, 1.0f / 60.0f);
    // Float sums of 1/60 land within a frame of one second.
    EXPECT_LE(mgr->mPlaySeconds(), 1.0);
    // One more frame makes 61/60 s, clearly more than one step whichever way the sum was rounded.
    RunFrames(1, 1.0f / 60.0f);
    EXPECT_EQ(mgr->mPlaySeconds(), 1.0);
    RunFrames(60 * 9, 1.0f / 60.0f);
    EXPECT_NEAR(mgr->mPlaySeconds(), 10.0, 1.0);
    // The cast to an integer and back changes nothing only if play time grew by whole seconds.
    EXPECT_EQ(mgr->mPlaySeconds(), static_cast<double>(static_cast<int64_t>(mgr->mPlaySeconds())));

    const double before = mgr->mPlaySeconds();
    Engine::Time::timeScale(0.0f);
    RunFrames(600, 1.0f / 60.0f);
    EXPECT_EQ(mgr->mPlaySeconds(), before) << "a paused game does not count play time";
    Engine::Time::timeScale(2.0f);
    // 120 frames of 0.25 s are 30 real seconds, doubled by the time scale.
    RunFrames(120, 0.25f); // 60 game seconds
    EXPECT_NEAR(mgr->mPlaySeconds() - before, 60.0, 1.0);
}

TEST_F(DataMgrTest, LargeFramesAddEveryStepTheyCover) {
    mgr->Init("Kiln");
    // Each row is a frame length and the total expected after it; time left over is carried into
    // the next row. 1.25 adds one step and keeps 0.25. Then 0.25 + 3.75 = 4.0 adds three steps and
    // keeps 1.0, because a step is added only while more than one is left. The next frame makes
    // that 1.001 and adds the fourth.
    const std::pair<float, double> cases[] = {
        {0.5f, 0.0},   // not a whole step yet
        {0.5f, 0.0},   // exactly one step: strictly more is needed
        {0.25f, 1.0},  // 1.25 accumulated
        {3.75f, 4.0},  // 4.0 accumulated: 3 of its 4 steps now
        {0.001f, 5.0}, // the kept step
        {3600.0f, 3605.0},
    };
    for (const auto& [dt, expected] : cases) {
        RunFrames(1, dt);
        EXPECT_EQ(mgr->mPlaySeconds(), expected) << "after a frame of " << dt;
    }
    // Because the comparison is strict, the remainder stays above zero and may equal a whole
    // interval, unlike that of an ordinary modulo.
    EXPECT_GT(mgr->_intervalTime, 0.0f);
    EXPECT_LE(mgr->_intervalTime, mgr->_interval);
}

TEST_F(DataMgrTest, SaveTimerFlushesEverySixtySecondsOfTickedTime) {
    mgr->Init("Kiln");
    Engine::LogCapture capture;
    std::vector<int> saveFrames;
    // 6500 frames of 0.02 s make 130 s: enough for two saves, too short for a third.
    for (int frame = 1; frame <= 50 * 130; ++frame) {
        // A change in every frame, so each flush has something to write.
        mgr->AddDiamond(1);
        RunFrames(1, 0.02f);
        // A log count above the number of frames noted so far means that a save ran in this frame.
        if (capture.Count("DataMgr SaveData") > saveFrames.size()) {
            saveFrames.push_back(frame);
            EXPECT_FALSE(mStore.IsDirty()) << "the save flushes the store, frame " << frame;
        }
    }
    // 0.02 s frames: one save per 3000 frames, give or take float rounding.
    ASSERT_EQ(saveFrames.size(), 2u);
    EXPECT_NEAR(saveFrames[0], 3000, 1);
    EXPECT_NEAR(saveFrames[1] - saveFrames[0], 3000, 1);

    Engine::Time::timeScale(0.0f);
    // 120 s of real time, which would bring two more saves if the timer ignored the time scale.
    RunFrames(6000, 0.02f);
    EXPECT_EQ(capture.Count("DataMgr SaveData"), 2u) << "the timer runs on game time";
}

TEST_F(DataMgrTest, SaveEventsFlushTheStore) {
    mgr->Init("Kiln");
    Engine::LogCapture capture;
    // Makes the store dirty, sends one event, and expects a clean store and exactly one more save.
    // A failed ASSERT_TRUE leaves only the lambda, so the remaining events are still tried.
    auto expectFlushOn = [&](const Tallow::GameEvent& evt, const char* what) {
        mgr->AddDiamond(1);
        ASSERT_TRUE(mStore.IsDirty());
        const size_t before = capture.Count("DataMgr SaveData");
        EventManager::Broadcast(evt);
        EXPECT_FALSE(mStore.IsDirty()) << what;
        EXPECT_EQ(capture.Count("DataMgr SaveData"), before + 1) << what;
    };
    expectFlushOn(Tallow::LGEventGameSave(), "game save");
    expectFlushOn(Tallow::LGEventFactoryUnlock(2), "factory unlock");
    expectFlushOn(Tallow::LGEventFactoryUpLevel(2), "factory level-up");
    expectFlushOn(Tallow::LGEventFloorUnlock(2, 3), "floor unlock");
}

TEST_F(DataMgrTest, TouchSpeedBurstsAndDecaysAndScalesTheScene) {
    mgr->Init("Kiln");
    std::vector<float> scales;
    mgr->mScaleScene = [&](float scale) { scales.push_back(scale); };
    // Without a touch the acceleration rests at -5 and the speed at its floor of 1; the scene is
    // still scaled, by 1.
    RunFrames(1, 0.1f);
    EXPECT_EQ(mgr->mTouchSpeed, 1.0f);
    EXPECT_EQ(mgr->mTouchAcc, -5.0f);
    ASSERT_EQ(scales.size(), 1u);
    EXPECT_EQ(scales.back(), 1.0f);

    // The acceleration falls by 15 a second and is lowered before the speed uses it, so the first
    // frame adds 0.35 and not 0.5.
    mgr->AddTouchAcc();
    RunFrames(1, 0.1f); // acc 5 - 1.5 = 3.5; speed 1 + 0.35
    EXPECT_FLOAT_EQ(mgr->mTouchAcc, 3.5f);
    EXPECT_FLOAT_EQ(mgr->mTouchSpeed, 1.35f);
    // The extra speed times the frame time, halved, goes on top of 1: 1 + 0.35 * 0.1 / 2 = 1.0175.
    EXPECT_FLOAT_EQ(scales.back(), 0.35f * 0.1f / 2.0f + 1.0f);
    RunFrames(2, 0.1f); // 2.0, then 0.5: speed 1.55, 1.6
    EXPECT_FLOAT_EQ(mgr->mTouchSpeed, 1.6f);
    // 0.5 - 1.5 = -1 snaps to -5 within the same frame, so the speed drops by 0.5 at once.
    RunFrames(1, 0.1f); // below zero: full deceleration
    EXPECT_EQ(mgr->mTouchAcc, -5.0f);
    EXPECT_FLOAT_EQ(mgr->mTouchSpeed, 1.1f);
    // 1.1 - 0.5 would be 0.6; the floor holds it at 1.
    RunFrames(1, 0.1f);
    EXPECT_EQ(mgr->mTouchSpeed, 1.0f) << "never below normal speed";

    // A touch is worth 0.35 in its first frame, so the third one would already pass 2 and the rest
    // lean on the cap.
    for (int i = 0; i < 10; ++i) {
        mgr->AddTouchAcc();
        RunFrames(1, 0.1f);
    }
    EXPECT_EQ(mgr->mTouchSpeed, 2.0f) << "capped at Touch_MaxSpeed";

    // With scaling off the hook is not called at all, even while the speed is still falling.
    mgr->mEnableScaleScene = false;
    const size_t calls = scales.size();
    RunFrames(3, 0.1f);
    EXPECT_EQ(scales.size(), calls);
}

TEST_F(DataMgrTest, MilestonesGoToAnalyticsPadded) {
    auto& analytics = Engine::AnalyticsService::Instance();
    // Emptied first, so that Events() holds just the four below. They are recorded even though the
    // service is stopped.
    analytics.Stop();
    analytics.ClearEvents();
    mgr->ReportFactoryUnlock(2);
    mgr->ReportFloorUnlock(2, 7);
    mgr->ReportFloorPrestigeUp(1, 10, 3);
    mgr->ReportFactoryUpLevel(6, 12);
    std::vector<std::string> names;
    for (const auto& evt : analytics.Events()) names.push_back(evt.mName);
    EXPECT_EQ(names, (std::vector<std::string>{"FactoryUnlock:0002", "FloorUnlock:0002_007",
                                               "PrestigeUp:0001_010_003", "FactoryUpLevel:0006_012"}));
    analytics.ClearEvents();
}

TEST_F(DataMgrTest, AdvertNotificationsBecomeGameEvents) {
    mgr->Init("Kiln");
    EventRecorder<Tallow::LGRVRewardUser> rewards;
    Engine::LogCapture capture;
    mgr->mLastRewardADType = Kiln::CommonAdType::CommonAD_Spin;
    mgr->OnRVRewardUserEvent();
    mgr->OnRVLoadSucceedEvent();
    mgr->OnInterShownEvent();
    // Only the reward callback raises the event; the other two leave just a log line.
    ASSERT_EQ(rewards.mEvents.size(), 1u);
    // The pointer form of any_cast gives null for another type instead of throwing, so a purpose
    // stored as a plain int would fail the check below.
    const auto* type = std::any_cast<Kiln::CommonAdType>(&rewards.mEvents[0].mRewardType);
    ASSERT_NE(type, nullptr) << "the purpose keeps its enumeration type";
    EXPECT_EQ(*type, Kiln::CommonAdType::CommonAD_Spin);
    EXPECT_TRUE(capture.Contains("DataMgr LGRVRewardUser"));
    EXPECT_TRUE(capture.Contains("DataMgr OnRVLoadSucceedEvent"));
    EXPECT_TRUE(capture.Contains("DataMgr OnInterShownEvent"));
}

TEST_F(DataMgrTest, BeforeInitReadersAnswerDefaultsAndWritersAreRefused) {
    Engine::LogCapture capture;
    EXPECT_TRUE(mgr->mSound());
    EXPECT_EQ(mgr->mGuideLevel(), 1);
    // Both writers are dropped: the diamonds stay at 0 and no key is created.
    mgr->AddDiamond(10);
    mgr->ToggleSound();
    EXPECT_EQ(mgr->mDiamond(), 0.0);
    EXPECT_EQ(mStore.Count(), 0u);
    EXPECT_TRUE(capture.Contains("DataMgr AddDiamond before Init ignored"));
}

TEST_F(DataMgrTest, ClearDataDeletesTheStoreButKeepsMemory) {
    mgr->Init("Kiln");
    mgr->AddDiamond(7);
    // Written straight to the store, to show that ClearData removes more than the manager's own
    // Global_ keys.
    mStore.SetInt("Fac_1_LV", 3);
    mgr->ClearData();
    EXPECT_EQ(mStore.Count(), 0u);
    // Memory is not reset, so from here on the running manager and the store disagree.
    EXPECT_EQ(mgr->mDiamond(), 7.0);
}

} // namespace
