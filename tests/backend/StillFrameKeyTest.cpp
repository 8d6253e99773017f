/*
 * Pins down which parts of a render queue decide whether a kept still picture may be reused. The
 * tests build one small scene, turn it into a key through a shared helper and compare that key
 * with one from an altered scene. Opaque shapes submitted as still, the camera, the lighting, the
 * drawable size and the sample count must all show up in the comparison. Moving shapes,
 * translucent ones and shadow projections must not.
 */
#include "backend/render/StillFrameKey.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Engine {
namespace {

const glm::ivec2 kSize(540, 960);

// The trailing true marks a shape as still. The two boxes and the plane carry it and the sphere
// does not, so the scene holds both sorts.
RenderQueue Scene() {
    RenderQueue queue;
    queue.SetCamera(glm::lookAt(glm::vec3(0, 2, 8), glm::vec3(0), glm::vec3(0, 1, 0)),
                    glm::perspective(0.7f, 0.5625f, 0.1f, 50.0f));
    queue.Submit(MeshKind::Box, glm::translate(glm::mat4(1.0f), glm::vec3(-1, 0, 0)), {0.8f, 0.5f, 0.3f, 1}, true);
    queue.Submit(MeshKind::Box, glm::translate(glm::mat4(1.0f), glm::vec3(1, 0, 0)), {0.3f, 0.5f, 0.8f, 1}, true);
    queue.Submit(MeshKind::Plane, glm::scale(glm::mat4(1.0f), glm::vec3(10, 1, 10)), {0.9f, 0.9f, 0.8f, 1}, true);
    queue.Submit(MeshKind::Sphere, glm::mat4(1.0f), {1, 0, 0, 1});
    return queue;
}

StillFrameKey KeyOf(const RenderQueue& queue, glm::ivec2 size = kSize, int samples = 0) {
    StillFrameKey key;
    key.Build(queue, size, samples);
    return key;
}

TEST(StillFrameKeyTest, TheSameStillPartGivesEqualKeysWhateverMoves) {
    const StillFrameKey first = KeyOf(Scene());
    RenderQueue moved = Scene();
    moved.Submit(MeshKind::Capsule, glm::translate(glm::mat4(1.0f), glm::vec3(0, 3, 0)), {0, 1, 0, 1});
    moved.Submit(MeshKind::Box, glm::mat4(1.0f), {0, 0, 0, 0.4f}, true); // translucent: drawn every frame
    // One more shadow projection must not count either, or a moving shape could spoil the key
    // through its shadow.
    moved.ShadowProjections().emplace_back();
    EXPECT_TRUE(first == KeyOf(moved));
    // A key that was never built must not equal even another such key, so a default-constructed
    // one cannot pass for a match.
    EXPECT_FALSE(StillFrameKey() == StillFrameKey()) << "an empty key matches nothing";
}

// Everything the still picture is made of; each change alone must make the
// kept picture unusable.
TEST(StillFrameKeyTest, AnyChangeToTheStillPictureChangesTheKey) {
    const StillFrameKey base = KeyOf(Scene());
    // Builds a key after one edit. The edit may touch the camera or lighting through the queue, or
    // the boxes through a copied list, because changing that copy does not reach the queue. A
    // second queue is then filled from both. The sphere is not carried over, since shapes not
    // marked still leave the key alone.
    const auto rebuilt = [](const std::function<void(RenderQueue&, std::vector<RenderQueue::Instance>&)>& change) {
        RenderQueue queue = Scene();
        std::vector<RenderQueue::Instance> still = queue.Still(MeshKind::Box);
        change(queue, still);
        RenderQueue out;
        out.SetCamera(queue.Camera().view, queue.Camera().projection);
        out.Lighting() = queue.Lighting();
        // Boxes are submitted in list order, so swapping two of them reaches the key as a
        // different order of the same instances.
        for (const auto& i : still) out.Submit(MeshKind::Box, i.world, i.colour, true);
        for (const auto& i : queue.Still(MeshKind::Plane)) out.Submit(MeshKind::Plane, i.world, i.colour, true);
        return KeyOf(out);
    };
    const struct {
        std::string what;
        StillFrameKey key;
    } cases[] = {
        {"a still box moved a hair",
         rebuilt([](RenderQueue&, auto& still) { still[1].world[3].x += 1e-4f; })},
        {"a still box recoloured", rebuilt([](RenderQueue&, auto& still) { still[0].colour.g = 0.51f; })},
        {"a still box gone", rebuilt([](RenderQueue&, auto& still) { still.pop_back(); })},
        {"two still boxes swapped", rebuilt([](RenderQueue&, auto& still) { std::swap(still[0], still[1]); })},
        {"the camera moved", rebuilt([](RenderQueue& q, auto&) {
             q.SetCamera(glm::translate(q.Camera().view, glm::vec3(0.01f, 0, 0)), q.Camera().projection);
         })},
        {"the projection changed",
         rebuilt([](RenderQueue& q, auto&) { q.SetCamera(q.Camera().view, glm::perspective(0.8f, 0.5625f, 0.1f, 50.0f)); })},
        {"a window's veil", rebuilt([](RenderQueue& q, auto&) { q.Lighting().veil = {0, 0, 0, 0.5f}; })},
        {"the light", rebuilt([](RenderQueue& q, auto&) { q.Lighting().lightIntensity = 0.8f; })},
        {"the fog", rebuilt([](RenderQueue& q, auto&) { q.Lighting().fogFar = 30.0f; })},
        {"the backdrop colour", rebuilt([](RenderQueue& q, auto&) { q.Lighting().backgroundTop.r = 0.5f; })},
        {"the backdrop picture", rebuilt([](RenderQueue& q, auto&) { q.Lighting().backgroundTexture = 7; })},
        {"the drawable size", KeyOf(Scene(), {540, 961})},
        {"the sample count", KeyOf(Scene(), kSize, 4)},
    };
    for (const auto& c : cases) EXPECT_FALSE(base == c.key) << c.what;
}

// Matrix, colour and flag are identical here and the kind alone differs, which catches a key that
// lists instances without saying which mesh they belong to.
TEST(StillFrameKeyTest, AnInstanceChangingKindChangesTheKey) {
    RenderQueue asBox;
    asBox.Submit(MeshKind::Box, glm::mat4(1.0f), {1, 1, 1, 1}, true);
    RenderQueue asSphere;
    asSphere.Submit(MeshKind::Sphere, glm::mat4(1.0f), {1, 1, 1, 1}, true);
    EXPECT_FALSE(KeyOf(asBox) == KeyOf(asSphere));
}

} // namespace
} // namespace Engine
