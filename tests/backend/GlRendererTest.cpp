#include "GlStage.h"

#include "backend/render/RenderQueue.h"

#include <glm/gtc/matrix_transform.hpp>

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

} // namespace
} // namespace Engine
