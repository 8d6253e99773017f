/*
 * Drives the trigger world directly, without scene or colliders: volumes are added, updated or
 * removed, then Step() reports what changed since the step before. The small tests spell out its
 * contacts as text, so ids, phases and order all count. The random ones compare each step with a
 * brute-force pass over all pairs, using the same Overlaps() test, so a difference points at the
 * pair finding or the bookkeeping rather than at the geometry.
 */
#include "platform/physics/TriggerWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using Id = TriggerWorld::VolumeId;

namespace {

// Keeps the order of the contacts, so comparing the text checks the order too. When both sides
// were removed, only a is marked as gone.
std::string Describe(const std::vector<TriggerWorld::Contact>& contacts) {
    std::string out;
    for (const auto& c : contacts) {
        const char* phase = c.phase == ContactPhase::Enter ? "enter" : c.phase == ContactPhase::Stay ? "stay" : "exit";
        out += std::string(phase) + " " + std::to_string(c.a) + "-" + std::to_string(c.b);
        if (c.aRemoved || c.bRemoved) out += c.aRemoved ? " (a gone)" : " (b gone)";
        out += "; ";
    }
    return out;
}

} // namespace

TEST(TriggerWorldTest, EnterStayExitInAFixedOrder) {
    TriggerWorld world;
    Id gateA = world.Add(TriggerShape::Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}), true);
    Id gateB = world.Add(TriggerShape::Box({1, 0, 0}, {0.5f, 0.5f, 0.5f}), true);
    Id product = world.Add(TriggerShape::Sphere({-3, 0, 0}, 0.25f), false);
    std::vector<std::string> steps;
    // The product reaches 0.25 to each side and the gates meet at x = 0.5. At 0.6 it spans 0.35 to
    // 0.85 and touches both; at 1.0 it starts at 0.75 and has left the first.
    for (float x : {-3.0f, -0.5f, 0.0f, 0.6f, 1.0f, 3.0f}) {
        world.Update(product, TriggerShape::Sphere({x, 0, 0}, 0.25f));
        steps.push_back(Describe(world.Step()));
    }
    (void)gateA;
    (void)gateB;
    EXPECT_EQ(steps, (std::vector<std::string>{
                         "",
                         "enter 0-2; ",
                         "stay 0-2; ",
                         "enter 1-2; stay 0-2; ", // touching both gates
                         "exit 0-2; stay 1-2; ",
                         "exit 1-2; ",
                     }));
}

TEST(TriggerWorldTest, StaticVolumesNeverPairWithEachOther) {
    TriggerWorld world;
    world.Add(TriggerShape::Sphere({0, 0, 0}, 1), true);
    Id other = world.Add(TriggerShape::Sphere({0.5f, 0, 0}, 1), true);
    EXPECT_TRUE(world.Step().empty());
    // Nothing moves here: the switch alone must make the resting pair count.
    world.SetStatic(other, false);
    EXPECT_EQ(Describe(world.Step()), "enter 0-1; ");
}

TEST(TriggerWorldTest, RemovalReportsAnExitAndAReusedIdStartsFresh) {
    TriggerWorld world;
    Id check = world.Add(TriggerShape::Sphere({0, 0, 0}, 1), true);
    Id coin = world.Add(TriggerShape::Sphere({0.5f, 0, 0}, 0.5f), false);
    // This step puts the pair on record; without it the removal below would have no contact to
    // end.
    world.Step();
    world.Remove(coin);
    EXPECT_FALSE(world.IsValid(coin));
    // A new coin at the same spot takes the freed id: it must enter, not stay.
    Id next = world.Add(TriggerShape::Sphere({0.5f, 0, 0}, 0.5f), false);
    EXPECT_EQ(next, coin);
    // Both entries carry the same ids but mean different coins, so the old contact has to end
    // before the new one begins.
    EXPECT_EQ(Describe(world.Step()), "exit 0-1 (b gone); enter 0-1; ");
    world.Remove(check);
    world.Remove(next);
    EXPECT_EQ(Describe(world.Step()), "exit 0-1 (a gone); ");
    world.Update(next, TriggerShape::Sphere({0, 0, 0}, 1)); // stale id: ignored
    EXPECT_TRUE(world.Step().empty());
}

TEST(TriggerWorldTest, SweepFindsExactlyTheOverlappingPairsInSortedOrder) {
    // Brute force on a busy, moving scene: the broad phase must neither miss
    // nor invent a pair, and each group must come out sorted.
    std::mt19937 rng(1234);
    // Y and Z are squeezed to a fifth, which crowds the volumes along X and gives many overlaps.
    // The fixed seed makes a failing frame repeatable.
    std::uniform_real_distribution<float> coord(-20.0f, 20.0f), size(0.2f, 2.0f), step(-0.7f, 0.7f);
    TriggerWorld world;
    struct Body {
        Id id;
        TriggerShape shape;
        bool isStatic;
        glm::vec3 pos;
        float size;
    };
    std::vector<Body> bodies;
    for (int i = 0; i < 120; ++i) {
        bool isStatic = i % 4 == 0;
        glm::vec3 pos(coord(rng), coord(rng) * 0.2f, coord(rng) * 0.2f);
        float s = size(rng);
        TriggerShape shape = i % 3 == 0
                                 ? TriggerShape::Box(pos, glm::vec3(s, s * 0.5f, s),
                                                     glm::angleAxis(s, glm::normalize(glm::vec3(1, 2, 3))))
                                 : TriggerShape::Sphere(pos, s);
        bodies.push_back({world.Add(shape, isStatic), shape, isStatic, pos, s});
    }
    std::set<std::pair<Id, Id>> previous;
    for (int frame = 0; frame < 40; ++frame) {
        for (Body& b : bodies) {
            if (b.isStatic) continue;
            b.pos += glm::vec3(step(rng), step(rng) * 0.2f, step(rng) * 0.2f);
            // A moving box loses its tilt and flat shape at its first update and goes on as an
            // upright cube; turned boxes remain among the static volumes only.
            b.shape = b.shape.ShapeKind() == TriggerShape::Kind::Sphere ? TriggerShape::Sphere(b.pos, b.size)
                                                                        : TriggerShape::Box(b.pos, glm::vec3(b.size));
            world.Update(b.id, b.shape);
        }
        std::set<std::pair<Id, Id>> expected;
        for (size_t i = 0; i < bodies.size(); ++i) {
            for (size_t j = i + 1; j < bodies.size(); ++j) {
                if (bodies[i].isStatic && bodies[j].isStatic) continue;
                if (bodies[i].shape.Overlaps(bodies[j].shape)) {
                    // Contacts name the lower id first, so the expected pairs are stored that way
                    // too.
                    expected.insert(std::minmax(bodies[i].id, bodies[j].id));
                }
            }
        }
        std::set<std::pair<Id, Id>> entered, stayed, exited;
        int lastGroup = -1;
        std::pair<Id, Id> lastKey{0, 0};
        for (const auto& c : world.Step()) {
            ASSERT_LT(c.a, c.b);
            int group = c.phase == ContactPhase::Exit ? 0 : c.phase == ContactPhase::Enter ? 1 : 2;
            ASSERT_GE(group, lastGroup);
            if (group == lastGroup) {
                // Strictly less, so a pair reported twice in one group fails as well. Keys are
                // compared within a group only, as each group starts its order anew.
                ASSERT_LT(lastKey, std::make_pair(c.a, c.b));
            }
            lastGroup = group;
            lastKey = {c.a, c.b};
            (group == 0 ? exited : group == 1 ? entered : stayed).insert({c.a, c.b});
        }
        std::set<std::pair<Id, Id>> now = entered;
        now.insert(stayed.begin(), stayed.end());
        ASSERT_EQ(now, expected) << "frame " << frame;
        for (const auto& p : stayed) ASSERT_TRUE(previous.count(p));
        for (const auto& p : entered) ASSERT_FALSE(previous.count(p));
        for (const auto& p : exited) ASSERT_TRUE(previous.count(p) && !expected.count(p));
        // Catches an exit that was never reported, which the checks above let through. With 10
        // pairs before, 3 exits and 2 enters, 9 must remain; were one exit left out, the sum would
        // give 10.
        ASSERT_EQ(previous.size() - exited.size() + entered.size(), expected.size());
        previous = expected;
    }
}

// Pooled coins come and go and bodies switch between moving and still while
// others move: each volume's bounds must land on that volume, whatever the
// removals before it shifted or the last sort reordered.
TEST(TriggerWorldTest, ChurnKeepsEveryVolumeItsOwnBounds) {
    std::mt19937 rng(99);
    std::uniform_real_distribution<float> coord(-10.0f, 10.0f), nudge(-0.8f, 0.8f);
    TriggerWorld world;
    struct Body {
        Id id;
        glm::vec3 pos;
        bool isStatic;
    };
    auto shapeOf = [](const Body& b) { return TriggerShape::Sphere(b.pos, 1.0f); };
    std::vector<Body> bodies;
    for (int i = 0; i < 60; ++i) {
        Body b{0, glm::vec3(coord(rng), coord(rng) * 0.3f, 0.0f), i % 5 == 0};
        b.id = world.Add(shapeOf(b), b.isStatic);
        bodies.push_back(b);
    }
    for (int frame = 0; frame < 60; ++frame) {
        for (Body& b : bodies) {
            if (b.isStatic) continue;
            b.pos += glm::vec3(nudge(rng), nudge(rng), 0.0f);
            world.Update(b.id, shapeOf(b));
        }
        // One leaves and a new one (often on the freed id) arrives elsewhere.
        Body& gone = bodies[static_cast<size_t>(frame * 7) % bodies.size()];
        // Removing before adding frees the id for the newcomer. As 7 and 60 share no factor, the
        // 60 frames replace each body once.
        world.Remove(gone.id);
        gone.pos = glm::vec3(coord(rng), coord(rng) * 0.3f, 0.0f);
        gone.id = world.Add(shapeOf(gone), gone.isStatic);
        // This also reaches each body once, and never the one just replaced: the two indices
        // differ by frame * 4 + 3, which is odd and so no multiple of 60.
        Body& flipped = bodies[static_cast<size_t>(frame * 11 + 3) % bodies.size()];
        flipped.isStatic = !flipped.isStatic;
        world.SetStatic(flipped.id, flipped.isStatic);

        std::set<std::pair<Id, Id>> expected;
        for (size_t i = 0; i < bodies.size(); ++i)
            for (size_t j = i + 1; j < bodies.size(); ++j)
                if (!(bodies[i].isStatic && bodies[j].isStatic) && shapeOf(bodies[i]).Overlaps(shapeOf(bodies[j])))
                    expected.insert(std::minmax(bodies[i].id, bodies[j].id));
        std::set<std::pair<Id, Id>> now;
        // Exits are left out because a reused id can end an old contact and start a new one under
        // the same pair in one step.
        for (const auto& c : world.Step())
            if (c.phase != ContactPhase::Exit) now.insert({c.a, c.b});
        ASSERT_EQ(now, expected) << "frame " << frame;
    }
}

// The sweep turns to the axis the volumes spread along; a pair touching while
// the spread moves from X to Y must keep staying, not enter again or vanish.
TEST(TriggerWorldTest, PairsSurviveTheSweepTurningToAnotherAxis) {
    TriggerWorld world;
    std::vector<Id> row;
    // Ids 0 to 7 stand 4 apart with radius 0.5, too far to touch each other even halfway through
    // the turn. The mover gets id 8 and rests on volume 0.
    for (int i = 0; i < 8; ++i) row.push_back(world.Add(TriggerShape::Sphere({i * 4.0f, 0, 0}, 0.5f), true));
    Id mover = world.Add(TriggerShape::Sphere({0.2f, 0, 0}, 0.5f), false);
    EXPECT_EQ(Describe(world.Step()), "enter 0-8; ");
    // The row stands up along Y, step by step, and stays so for a while (the
    // axis is looked at only every few steps); the first volume stays put.
    for (int k = 1; k <= 80; ++k) {
        for (int i = 1; i < 8; ++i) {
            // The turn takes four steps and then holds: at k = 2, t is 0.5 and volume 2 stands at
            // (4, 4, 0); from k = 4 on it is at (0, 8, 0).
            const float t = std::min(k, 4) / 4.0f;
            world.Update(row[i], TriggerShape::Sphere({i * 4.0f * (1 - t), i * 4.0f * t, 0}, 0.5f));
        }
        EXPECT_EQ(Describe(world.Step()), "stay 0-8; ") << "step " << k;
    }
    // The mover lands about 0.28 from volume 2, so a new pair must also be found once the row
    // stands upright.
    world.Update(mover, TriggerShape::Sphere({0.2f, 7.8f, 0}, 0.5f));
    EXPECT_EQ(Describe(world.Step()), "exit 0-8; enter 2-8; ");
}
