#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/particles/ParticleEffect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>

using namespace Engine;

namespace {

class ParticleEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Random::InitState(7);
        Scene::SetCurrent(&scene);
    }
    void TearDown() override {
        scene.Clear();
        Scene::SetCurrent(nullptr);
        Time::Reset();
    }
    ParticleEffect* MakeSmoke(glm::vec3 at) {
        GameObject* go = scene.CreateObject("Smoke");
        go->transform()->position(at);
        auto* fx = go->AddComponent<ParticleEffect>();
        fx->burst.settings.burstCount = 12;
        fx->burst.settings.lifetimeMinSecs = 0.5f;
        fx->burst.settings.lifetimeMaxSecs = 1.0f;
        fx->burst.settings.speedMin = 1.0f;
        fx->burst.settings.speedMax = 2.0f;
        return fx;
    }
    bool IsListedLive(const ParticleEffect* fx) const {
        const auto& live = ParticleEffect::AllLive();
        return std::find(live.begin(), live.end(), fx) != live.end();
    }
    Scene scene;
};

} // namespace

TEST_F(ParticleEffectTest, PlayedBurstLivesInWorldSpaceAndDiesOnTime) {
    ParticleEffect* fx = MakeSmoke({10, 0, 0});
    EXPECT_TRUE(IsListedLive(fx));
    EXPECT_FALSE(fx->IsAlive());
    fx->Play();
    ASSERT_EQ(fx->burst.Particles().size(), 12u);
    for (const Particle& p : fx->burst.Particles()) EXPECT_EQ(p.position, glm::vec3(10, 0, 0));

    // The product walks on; its smoke stays where it was made.
    fx->transform()->position({50, 0, 0});
    scene.Tick(0.25f);
    ASSERT_EQ(fx->burst.Particles().size(), 12u);
    for (const Particle& p : fx->burst.Particles()) {
        const float d = glm::length(p.position - glm::vec3(10, 0, 0));
        EXPECT_GE(d, 0.25f - 1e-4f);
        EXPECT_LE(d, 0.5f + 1e-4f);
    }

    Time::timeScale(0.0f); // a paused game holds its effects
    scene.Tick(5.0f);
    EXPECT_EQ(fx->burst.Particles().size(), 12u);
    Time::timeScale(1.0f);

    scene.Tick(0.5f); // 0.75 s: the short-lived ones are gone
    const size_t left = fx->burst.Particles().size();
    EXPECT_LT(left, 12u);
    for (const Particle& p : fx->burst.Particles()) EXPECT_GT(p.lifetimeSecs, 0.75f);
    scene.Tick(0.3f); // past the longest life
    EXPECT_FALSE(fx->IsAlive());
    EXPECT_TRUE(IsListedLive(fx)); // still there to play again

    // Resting between plays, it ages the next burst from its first frame on.
    scene.Tick(1.0f);
    fx->Play();
    scene.Tick(0.25f);
    ASSERT_EQ(fx->burst.Particles().size(), 12u);
    for (const Particle& p : fx->burst.Particles()) EXPECT_FLOAT_EQ(p.ageSecs, 0.25f);
}

TEST_F(ParticleEffectTest, StopLetsOrClearsAndDisablingClearsAndUnlists) {
    ParticleEffect* fx = MakeSmoke({0, 0, 0});
    fx->Play();
    fx->Stop(false); // no new bursts; these play out
    scene.Tick(0.1f);
    EXPECT_EQ(fx->burst.Particles().size(), 12u);
    fx->Stop();
    EXPECT_FALSE(fx->IsAlive());

    // A pooled object comes back without last use's sparks, and plays anew
    // when asked to on enable.
    fx->Play();
    fx->playOnEnable = true;
    fx->gameObject()->SetActive(false);
    EXPECT_FALSE(fx->IsAlive());
    EXPECT_FALSE(IsListedLive(fx));
    fx->transform()->position({0, 4, 0});
    fx->gameObject()->SetActive(true);
    EXPECT_TRUE(IsListedLive(fx));
    ASSERT_EQ(fx->burst.Particles().size(), 12u);
    EXPECT_EQ(fx->burst.Particles().front().position, glm::vec3(0, 4, 0));

    Destroy(fx->gameObject());
    scene.Tick(0.0f);
    EXPECT_TRUE(ParticleEffect::AllLive().empty());
}
