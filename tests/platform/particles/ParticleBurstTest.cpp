/*
 * Plays bursts under a fixed random seed and checks how many particles remain, and how they look,
 * as time is stepped by hand.
 */
#include "platform/Random.h"
#include "platform/particles/ParticleBurst.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

using namespace Engine;

TEST(ParticleBurstTest, EmitsLivesFadesAndDies) {
    Random::InitState(3);
    ParticleBurst burst;
    burst.settings.burstCount = 30;
    burst.settings.lifetimeMinSecs = 0.4f;
    burst.settings.lifetimeMaxSecs = 0.8f;
    // Equal limits fix the speed, leaving only the direction to chance.
    burst.settings.speedMin = 2.0f;
    burst.settings.speedMax = 2.0f;
    burst.settings.gravity = glm::vec3(0, -10, 0);
    burst.Play(glm::vec3(1, 2, 3));
    ASSERT_EQ(burst.Particles().size(), 30u);
    for (const Particle& p : burst.Particles()) EXPECT_NEAR(glm::length(p.velocity), 2.0f, 1e-4f);

    burst.Update(0.2f);
    ASSERT_EQ(burst.Particles().size(), 30u);
    for (const Particle& p : burst.Particles()) {
        EXPECT_LT(p.color.a, 1.0f);
        EXPECT_GT(p.color.a, 0.0f);
        EXPECT_LT(p.size, burst.settings.startSize);
    }
    // Now at 0.5 s, between the shortest life of 0.4 and the longest of 0.8, so some have died.
    // The next step reaches 0.81 and none can remain.
    burst.Update(0.3f);
    EXPECT_LT(burst.Particles().size(), 30u);
    burst.Update(0.31f);
    EXPECT_FALSE(burst.IsAlive());
}

TEST(ParticleBurstTest, ReplaysAddUpToTheCapAndStopCanLetThemPlayOut) {
    Random::InitState(3);
    ParticleBurst burst;
    burst.settings.burstCount = 40;
    burst.settings.maxParticles = 50;
    burst.Play({0, 0, 0});
    burst.Play({0, 0, 0});
    // 40 + 40 is cut to the cap of 50, yet the shortened second play still counts in PlayCount.
    EXPECT_EQ(burst.Particles().size(), 50u);
    burst.Stop(false);
    EXPECT_TRUE(burst.IsAlive());
    burst.Stop(true);
    EXPECT_FALSE(burst.IsAlive());
    EXPECT_EQ(burst.PlayCount(), 2);
}
