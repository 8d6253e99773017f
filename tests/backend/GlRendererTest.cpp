#include "GlStage.h"

#include "backend/render/MeshBuilder.h"
#include "backend/render/RenderQueue.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace Engine {
namespace {

glm::ivec4 PixelAt(const FrameImage& image, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]};
}

RenderQueue FrontView(glm::ivec2 size) {
    RenderQueue queue;
    queue.SetCamera(glm::lookAt(glm::vec3(0, 0, 5), glm::vec3(0), glm::vec3(0, 1, 0)),
                    glm::perspective(glm::radians(40.0f), static_cast<float>(size.x) / static_cast<float>(size.y), 0.1f, 50.0f));
    queue.Lighting().backgroundTop = {0.0f, 0.0f, 1.0f, 1.0f};
    queue.Lighting().backgroundBottom = {0.0f, 0.0f, 1.0f, 1.0f};
    return queue;
}

class GlRendererTest : public GlStageTest {};

// Both paths: the multisampled target resolved into the window, and the
// direct one into the window's own surface; each at two sizes.
TEST_F(GlRendererTest, DrawsALitBoxInFrontOfTheBackground) {
    std::string error;
    auto direct = GlRenderer::Create(&error, 0);
    ASSERT_TRUE(direct) << error;
    for (GlRenderer* renderer : {sRenderer.get(), direct.get()}) {
        for (const glm::ivec2 size : {sWindow->DrawableSize(), glm::ivec2(200, 300)}) {
            RenderQueue queue = FrontView(size);
            queue.Submit(MeshKind::RoundedBox, glm::rotate(glm::mat4(1.0f), 0.5f, glm::vec3(0, 1, 0)), {0.9f, 0.2f, 0.1f, 1.0f});
            // Submitted after the red box but further away: depth must hide it.
            queue.Submit(MeshKind::Box, glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, -2)), {0.1f, 0.9f, 0.1f, 1.0f});
            renderer->Render(queue, size);
            if (renderer == direct.get()) {
                EXPECT_EQ(renderer->Samples(), 0);
            }
            const FrameImage image = renderer->ReadFramebuffer(size);
            ASSERT_EQ(image.width, size.x);
            const glm::ivec4 centre = PixelAt(image, size.x / 2, size.y / 2);
            EXPECT_GT(centre.r, 120) << size.x;
            EXPECT_GT(centre.r, centre.b + 60) << size.x;
            EXPECT_GT(centre.r, centre.g + 60) << size.x;
            EXPECT_EQ(centre.a, 255);
            const glm::ivec4 corner = PixelAt(image, 2, 2);
            EXPECT_EQ(corner, glm::ivec4(0, 0, 255, 255)) << size.x;
        }
    }
}

TEST_F(GlRendererTest, HundredsOfInstancesAreOneDrawPerKind) {
    const glm::ivec2 size = sWindow->DrawableSize();
    RenderQueue queue = FrontView(size);
    for (int i = 0; i < 300; ++i)
        queue.Submit(MeshKind::Sphere, glm::translate(glm::mat4(1.0f), glm::vec3(i % 20 - 10, i / 20 - 7, -10)) , {1, 1, 1, 1});
    for (int i = 0; i < 200; ++i)
        queue.Submit(MeshKind::Capsule, glm::translate(glm::mat4(1.0f), glm::vec3(i % 20 - 10, i / 20, -12)), {1, 0.5f, 0, 1});
    queue.Submit(MeshKind::Cylinder, glm::mat4(1.0f), {0, 0, 0, 0.3f});
    sRenderer->Render(queue, size);
    // Background, spheres, capsules, and the translucent cylinder.
    EXPECT_EQ(sRenderer->LastDrawCalls(), 4);
}

// The figures a benchmark reads: the triangles handed over in every pass,
// and with pass timing on, the time of each pass (off again, none).
TEST_F(GlRendererTest, CountsItsTrianglesAndTimesItsPassesOnRequest) {
    const glm::ivec2 size = sWindow->DrawableSize();
    RenderQueue queue = FrontView(size);
    queue.Submit(MeshKind::Box, glm::mat4(1.0f), {1, 0, 0, 1});
    queue.Submit(MeshKind::Box, glm::translate(glm::mat4(1.0f), glm::vec3(1, 0, 0)), {0, 1, 0, 1}, true);
    queue.Submit(MeshKind::Box, glm::translate(glm::mat4(1.0f), glm::vec3(-1, 0, 0)), {0, 0, 1, 0.5f});
    const int64_t boxTriangles = static_cast<int64_t>(MeshBuilder::Build(MeshKind::Box).indices.size() / 3);
    sRenderer->SetPassTiming(true);
    sRenderer->Render(queue, size);
    EXPECT_EQ(sRenderer->LastTriangles(), 3 * boxTriangles);
    double total = 0.0;
    for (const double ms : sRenderer->LastPassMs()) {
        EXPECT_GE(ms, 0.0);
        total += ms;
    }
    EXPECT_GT(total, 0.0);
    sRenderer->SetPassTiming(false);
    sRenderer->Render(queue, size);
    for (const double ms : sRenderer->LastPassMs()) EXPECT_EQ(ms, 0.0);
}

TEST_F(GlRendererTest, TranslucentInstancesBlendOverTheScene) {
    const glm::ivec2 size = sWindow->DrawableSize();
    RenderQueue queue = FrontView(size);
    queue.Submit(MeshKind::Box, glm::scale(glm::mat4(1.0f), glm::vec3(3.0f)), {1.0f, 0.0f, 0.0f, 0.5f});
    sRenderer->Render(queue, size);
    const glm::ivec4 centre = PixelAt(sRenderer->ReadFramebuffer(size), size.x / 2, size.y / 2);
    // Half red over blue: both show.
    EXPECT_GT(centre.r, 60);
    EXPECT_GT(centre.b, 60);
}

// The shadow picture keeps only the part its casters cover: seen from the
// projector itself, each caster's shade lies right under it and is as dark
// at the picture's corner as in its middle, the floor between them stays
// lit, and a caster moved the next frame takes its shade along.
TEST_F(GlRendererTest, ProjectedShadowsLieUnderTheirCastersAnywhereInThePicture) {
    const glm::ivec2 size = sWindow->DrawableSize();
    const glm::mat4 light = glm::ortho(-5.0f, 5.0f, -5.0f, 5.0f, 0.1f, 20.0f) *
                            glm::lookAt(glm::vec3(0, 8, 0), glm::vec3(0), glm::vec3(0, 0, -1));
    const auto frame = [&](const std::vector<glm::vec2>& casters) {
        RenderQueue queue;
        queue.SetCamera(glm::lookAt(glm::vec3(0, 8, 0), glm::vec3(0), glm::vec3(0, 0, -1)),
                        glm::ortho(-5.0f, 5.0f, -5.0f, 5.0f, 0.1f, 20.0f));
        queue.Submit(MeshKind::Plane, glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(0, -1, 0)), glm::vec3(12, 1, 12)),
                     {0.9f, 0.85f, 0.7f, 1.0f});
        RenderQueue::ShadowPass& pass = queue.ShadowPasses().emplace_back();
        pass.targetId = 7;
        pass.size = {512, 512};
        // Just above the floor, in the projector's depth.
        for (const glm::vec2 at : casters) pass.blobs.push_back({at, {0.1f, 0}, {0, 0.1f}, -0.2f, -0.15f});
        RenderQueue::ShadowProjection& shadow = queue.ShadowProjections().emplace_back();
        shadow.textureId = 7;
        shadow.viewProj = light;
        shadow.depthRange = 19.9f;
        for (const glm::vec3 p : {glm::vec3(-5, -1, -5), glm::vec3(5, -1, -5), glm::vec3(5, -1, 5), glm::vec3(-5, -1, -5),
                                  glm::vec3(5, -1, 5), glm::vec3(-5, -1, 5)})
            shadow.patches.push_back({p, 1.0f});
        sRenderer->Render(queue, size);
        return sRenderer->ReadFramebuffer(size);
    };
    // Clip space to the picture's pixels (top row first).
    const auto at = [&](const FrameImage& image, glm::vec2 clip) {
        const int x = std::clamp(static_cast<int>((clip.x * 0.5f + 0.5f) * static_cast<float>(size.x)), 0, size.x - 1);
        const int y = std::clamp(static_cast<int>((0.5f - clip.y * 0.5f) * static_cast<float>(size.y)), 0, size.y - 1);
        return PixelAt(image, x, y).r;
    };
    const glm::vec2 middle(-0.3f, -0.2f), corner(0.9f, 0.93f), between(0.3f, 0.35f);
    const FrameImage lit = frame({});
    const FrameImage both = frame({middle, corner});
    const int floor = at(lit, middle);
    EXPECT_EQ(at(lit, corner), floor);
    EXPECT_LT(at(both, middle), floor - 40);
    EXPECT_NEAR(at(both, corner), at(both, middle), 2);
    EXPECT_EQ(at(both, between), floor);
    // The corner caster alone, then walked to the middle: its old place is
    // lit again.
    const FrameImage walked = frame({middle});
    EXPECT_EQ(at(walked, corner), floor);
    EXPECT_NEAR(at(walked, middle), at(both, middle), 2);
}

// A small stage: a floor and walls that stand still, a product that walks,
// a translucent glow, and a projected shadow falling on the floor.
struct StillStage {
    glm::vec3 wallAt{-1.0f, 0.0f, -1.0f};
    glm::vec4 wallColour{0.8f, 0.5f, 0.3f, 1.0f};
    glm::vec3 eye{0.0f, 1.5f, 6.0f};
    glm::vec4 veil{0.0f};
    float productX = 0.0f;

    RenderQueue Queue(glm::ivec2 size) const {
        RenderQueue queue;
        queue.SetCamera(glm::lookAt(eye, glm::vec3(0), glm::vec3(0, 1, 0)),
                        glm::perspective(glm::radians(40.0f), static_cast<float>(size.x) / static_cast<float>(size.y),
                                         0.1f, 50.0f));
        queue.Lighting().veil = veil;
        queue.Submit(MeshKind::Plane, glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(0, -1, 0)), glm::vec3(8, 1, 8)),
                     {0.9f, 0.85f, 0.7f, 1.0f}, true);
        queue.Submit(MeshKind::Box, glm::translate(glm::mat4(1.0f), wallAt), wallColour, true);
        queue.Submit(MeshKind::Box, glm::translate(glm::mat4(1.0f), glm::vec3(1.5f, 0, -2)), {0.3f, 0.6f, 0.8f, 1.0f}, true);
        queue.Submit(MeshKind::Capsule, glm::translate(glm::mat4(1.0f), glm::vec3(productX, -0.3f, 0.5f)),
                     {0.9f, 0.2f, 0.2f, 1.0f});
        queue.Submit(MeshKind::Sphere, glm::translate(glm::mat4(1.0f), glm::vec3(0.5f, 0.2f, 1.0f)), {1, 1, 0.4f, 0.5f});
        RenderQueue::ShadowPass& pass = queue.ShadowPasses().emplace_back();
        pass.targetId = 1;
        pass.size = {64, 64};
        const glm::mat4 light = glm::ortho(-5.0f, 5.0f, -5.0f, 5.0f, 0.1f, 20.0f) *
                                glm::lookAt(glm::vec3(0, 8, 0), glm::vec3(0), glm::vec3(0, 0, -1));
        const glm::vec4 clip = light * glm::vec4(productX, -0.3f, 0.5f, 1.0f);
        pass.blobs.push_back({glm::vec2(clip) / clip.w, {0.12f, 0}, {0, 0.12f}, 0.3f, 0.4f});
        RenderQueue::ShadowProjection& shadow = queue.ShadowProjections().emplace_back();
        shadow.textureId = 1;
        shadow.viewProj = light;
        shadow.depthRange = 19.9f;
        const float y = -1.0f;
        for (const glm::vec3 p : {glm::vec3(-3, y, -3), glm::vec3(3, y, -3), glm::vec3(3, y, 3), glm::vec3(-3, y, -3),
                                  glm::vec3(3, y, 3), glm::vec3(-3, y, 3)})
            shadow.patches.push_back({p, 1.0f});
        return queue;
    }
};

// Pixels that differ by more than rounding. Without multisampling the frames
// that use the kept picture are drawn into a target of ours and the others
// straight into the window's surface; the two are rasterised in opposite row
// orders, so a pixel centre lying exactly on an edge may fall to the other
// triangle. A stale picture differs over thousands of pixels.
int PixelsApart(const FrameImage& a, const FrameImage& b) {
    if (a.rgba.size() != b.rgba.size()) return std::numeric_limits<int>::max();
    int apart = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4)
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > 2) {
                ++apart;
                break;
            }
    return apart;
}

// Each change the kept picture must notice, frame after frame on a warm
// cache, drawn alongside a renderer that keeps nothing: the pixels agree
// every frame, exactly on the multisampled path, but for a few edge pixels
// on the direct one, whether its kept picture is copied from and to the
// window's surface (upside down) or goes through a target of its own.
TEST_F(GlRendererTest, TheKeptStillPictureNeverShowsAStaleFrame) {
    std::string error;
    auto direct = GlRenderer::Create(&error, 0);
    ASSERT_TRUE(direct) << error;
    struct Path {
        int samples;
        bool inWindow;
    };
    for (const Path path : {Path{GlRenderer::kDefaultSamples, false}, Path{0, true}, Path{0, false}}) {
        const int samples = path.samples;
        GlRenderer& cached = samples ? *sRenderer : *direct;
        cached.SetStillInWindow(path.inWindow);
        auto plain = GlRenderer::Create(&error, samples);
        ASSERT_TRUE(plain) << error;
        plain->SetStillCache(false);
        cached.SetStillCache(true);
        StillStage stage;
        glm::ivec2 size = sWindow->DrawableSize();
        const auto frame = [&](GlRenderer& renderer) {
            renderer.Render(stage.Queue(size), size);
            return renderer.ReadFramebuffer(size);
        };
        const auto expectSame = [&](const std::string& what, bool fromStill) {
            const FrameImage withCache = frame(cached);
            EXPECT_EQ(cached.LastFrameFromStill(), fromStill) << what << " samples " << samples;
            const FrameImage without = frame(*plain);
            EXPECT_FALSE(plain->LastFrameFromStill());
            if (samples) EXPECT_TRUE(withCache.rgba == without.rgba) << what << " samples " << samples;
            else EXPECT_LE(PixelsApart(withCache, without), 16) << what << " direct, in window " << path.inWindow;
        };
        // Kept once two frames agree, used from the third.
        expectSame("first frame", false);
        expectSame("second frame", false);
        const uint64_t redraws = cached.StillRedraws();
        expectSame("warm cache", true);
        EXPECT_EQ(cached.LastFrameStillInWindow(), path.inWindow) << "samples " << samples;
        stage.productX = 0.7f;
        expectSame("only the product walked", true);
        EXPECT_EQ(cached.StillRedraws(), redraws);

        const std::function<void()> changes[] = {
            [&] { stage.wallAt.x += 0.05f; },
            [&] { stage.wallColour.g = 0.2f; },
            [&] { stage.eye.x += 0.1f; },
            [&] { stage.veil = {0.1f, 0.1f, 0.1f, 0.45f}; },
            [&] { size = glm::ivec2(200, 300); },
        };
        const char* names[] = {"wall moved", "wall recoloured", "camera moved", "veil", "size"};
        // Through the window's surface a new still part is kept from its
        // first frame, unless the view changed with it.
        const bool viewChanged[] = {false, false, true, false, true};
        for (size_t i = 0; i < std::size(changes); ++i) {
            changes[i]();
            expectSame(names[i], false);
            expectSame(std::string(names[i]) + ", kept", path.inWindow && !viewChanged[i]);
            stage.productX -= 0.2f;
            expectSame(std::string(names[i]) + ", from the new picture", true);
        }
        EXPECT_GT(cached.StillCacheBytes(), 0u);
        // Off, it keeps nothing and starts from nothing.
        cached.SetStillCache(false);
        expectSame("switched off", false);
        expectSame("switched off, again", false);
        cached.SetStillCache(true);
    }
}

TEST_F(GlRendererTest, TexturesRejectMalformedImages) {
    FrameImage bad;
    bad.width = 4;
    bad.height = 4;
    bad.rgba.resize(3);
    EXPECT_EQ(sRenderer->CreateTexture(bad), 0u);
    FrameImage good;
    good.width = good.height = 2;
    good.rgba.assign(16, 200);
    const uint32_t texture = sRenderer->CreateTexture(good);
    EXPECT_NE(texture, 0u);
    sRenderer->DestroyTexture(texture);
}

// The picture's program is built on the first frame that shows a picture;
// gradient frames before and after it are untouched by that.
TEST_F(GlRendererTest, ABackdropPictureShowsOnItsFirstFrameBetweenGradients) {
    const glm::ivec2 size = sWindow->DrawableSize();
    FrameImage picture;
    picture.width = picture.height = 2;
    picture.rgba.clear();
    for (int i = 0; i < 4; ++i) picture.rgba.insert(picture.rgba.end(), {240, 200, 0, 255});
    const uint32_t texture = sRenderer->CreateTexture(picture);
    ASSERT_NE(texture, 0u);
    for (const bool withPicture : {false, true, false, true}) {
        RenderQueue queue = FrontView(size);
        if (withPicture) {
            queue.Lighting().backgroundTexture = texture;
            queue.Lighting().backgroundImageSize = glm::vec2(2.0f);
        }
        sRenderer->Render(queue, size);
        const glm::ivec4 centre = PixelAt(sRenderer->ReadFramebuffer(size), size.x / 2, size.y / 2);
        const glm::ivec4 expected = withPicture ? glm::ivec4(240, 200, 0, 255) : glm::ivec4(0, 0, 255, 255);
        const glm::ivec4 off = glm::abs(centre - expected);
        EXPECT_LE(std::max({off.r, off.g, off.b, off.a}), 2) << withPicture;
    }
    sRenderer->DestroyTexture(texture);
}

} // namespace
} // namespace Engine
