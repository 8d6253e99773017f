/*
 * Checks how a scene component serves as a singleton: a read with no live instance creates an
 * object for it, and adding the component to an existing object makes that one the instance.
 * SoundDesk counts its initialisations per object and in total, so the tests can tell a reused
 * instance from a new one. Destruction comes in two steps, a mark by Destroy and the freeing on
 * the next Tick, and the tests read the instance at both stages.
 */
#include "framework/singleton/KySceneSingleton.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

namespace Kiln {

class SoundDesk : public Tallow::KySceneSingleton<SoundDesk> {
public:
    void InitSingleton() override {
        ++mInits;
        ++sTotalInits;
    }
    int mInits = 0;
    static inline int sTotalInits = 0;
};

} // namespace Kiln

namespace {

using Kiln::SoundDesk;

class KySceneSingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        Engine::Scene::SetCurrent(&mScene);
        // The total is static and outlives a test, so it starts again from zero here.
        SoundDesk::sTotalInits = 0;
    }
    void TearDown() override {
        mScene.Clear();
        Engine::Scene::SetCurrent(nullptr);
        Engine::Time::Reset();
    }
    Engine::Scene mScene;
};

TEST_F(KySceneSingletonTest, FirstReadCreatesAnObjectNamedAfterTheClassAndInitsOnce) {
    SoundDesk* desk = SoundDesk::Instance();
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(desk->gameObject()->name(), "SoundDesk");
    EXPECT_EQ(SoundDesk::Instance(), desk);
    EXPECT_EQ(desk->mInits, 1);
    EXPECT_EQ(mScene.rootCount(), 1);
}

TEST_F(KySceneSingletonTest, AnObjectPlacedInTheSceneBecomesTheInstanceOnCreation) {
    Engine::GameObject* placed = mScene.CreateObject("Audio");
    SoundDesk* desk = placed->AddComponent<SoundDesk>();
    EXPECT_EQ(desk->mInits, 1);
    EXPECT_EQ(SoundDesk::Instance(), desk);
    EXPECT_EQ(SoundDesk::sTotalInits, 1);
    EXPECT_EQ(mScene.rootCount(), 1);
}

TEST_F(KySceneSingletonTest, ADuplicateLogsAndDestroysItself) {
    SoundDesk* first = SoundDesk::Instance();
    Engine::GameObject* other = mScene.CreateObject("SecondDesk");
    Engine::LogCapture capture;
    other->AddComponent<SoundDesk>();
    EXPECT_TRUE(capture.Contains("has instance destory typename:SoundDesk, name:SecondDesk"));
    EXPECT_EQ(capture.Lines().size(), 3u);
    // Only marked so far: the object leaves the scene in the Tick below, which brings the root
    // count from two back to one.
    EXPECT_TRUE(other->IsDestroyed());
    mScene.Tick(0.016f);
    EXPECT_EQ(mScene.rootCount(), 1);
    EXPECT_EQ(SoundDesk::Instance(), first);
    EXPECT_EQ(SoundDesk::sTotalInits, 1);
}

TEST_F(KySceneSingletonTest, ADestroyedInstanceIsReplacedAndTheNewOneInitialised) {
    SoundDesk* first = SoundDesk::Instance();
    Engine::Destroy(first->gameObject());
    // Marked but not yet freed: already not the instance any more.
    SoundDesk* second = SoundDesk::Instance();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->mInits, 1);
    mScene.Tick(0.016f); // frees the first

    Engine::Destroy(second->gameObject());
    mScene.Tick(0.016f); // freed before anyone read the instance again
    EXPECT_FALSE(SoundDesk::HasInstance());
    SoundDesk* third = SoundDesk::Instance();
    EXPECT_EQ(third->mInits, 1);
    // One initialisation for the first, second and third object; reading an existing instance adds
    // none.
    EXPECT_EQ(SoundDesk::sTotalInits, 3);
}

} // namespace
