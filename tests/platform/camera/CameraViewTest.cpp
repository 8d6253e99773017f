/*
 * Tests the camera mathematics without a scene, on a view whose fields are set directly. The first
 * test sends points to the screen and back and compares the result with the picking ray and with
 * the renderer's matrices, so the three cannot drift apart. The second fixes the axes, the origin
 * and the extents with numbers that can be worked out by hand.
 */
#include "platform/camera/CameraView.h"
#include "support/GlmExpect.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

using namespace Engine;

namespace {

CameraView MakeCamera(bool ortho) {
    CameraView cam;
    cam.orthographic = ortho;
    cam.fieldOfViewDeg = 50.0f;
    cam.orthographicSize = 19.0f;
    cam.position = glm::vec3(-30.0f, 20.0f, -40.0f);
    // Turned about two axes and moved off the origin, so a swapped axis or a wrong sign cannot
    // cancel out.
    cam.rotation = glm::quat(glm::radians(glm::vec3(25.0f, 35.0f, 0.0f)));
    cam.ScreenSize(1080, 2400);
    return cam;
}

} // namespace

TEST(CameraViewTest, WorldToScreenToWorldRoundTrips) {
    const glm::vec3 points[] = {{0, 0, 0}, {-12, 3, 7}, {25, -4, 30}, {-30, 20, 10}};
    for (bool ortho : {false, true}) {
        // The second rect is given in fractions of the screen: of 1080 x 2400 it covers 540 x 1440
        // pixels, starting at 270, 240.
        for (glm::vec4 rect : {glm::vec4(0, 0, 1, 1), glm::vec4(0.25f, 0.1f, 0.5f, 0.6f)}) {
            CameraView cam = MakeCamera(ortho);
            cam.viewportRect = rect;
            for (glm::vec3 world : points) {
                SCOPED_TRACE(testing::Message() << (ortho ? "ortho " : "persp ") << world.x << "," << world.y);
                glm::vec3 screen = cam.WorldToScreenPoint(world);
                EXPECT_GT(screen.z, 0.0f);
                ExpectNear(cam.ScreenToWorldPoint(screen), world, 1e-3f);
                // The picking ray through that pixel passes through the point.
                Ray ray = cam.ScreenPointToRay(glm::vec2(screen));
                glm::vec3 toPoint = world - ray.origin;
                // This is the distance along the ray only because the direction has length one.
                float along = glm::dot(toPoint, ray.direction);
                ExpectNear(ray.PointAt(along), world, 2e-3f);
                // The renderer's matrices put the point on the same pixel.
                glm::vec4 clip = cam.ProjectionMatrix() * cam.ViewMatrix() * glm::vec4(world, 1.0f);
                // The division by w gives the perspective its foreshortening; in the orthographic
                // case w is 1 and changes nothing.
                glm::vec2 ndc = glm::vec2(clip) / clip.w;
                glm::vec4 px = cam.PixelRect();
                EXPECT_NEAR(px.x + (ndc.x * 0.5f + 0.5f) * px.z, screen.x, 0.05f);
                EXPECT_NEAR(px.y + (ndc.y * 0.5f + 0.5f) * px.w, screen.y, 0.05f);
            }
        }
    }
}

TEST(CameraViewTest, ScreenAxesAndExtents) {
    CameraView cam;
    cam.ScreenSize(1000, 2000);
    cam.position = glm::vec3(0, 0, -10);
    cam.fieldOfViewDeg = 90.0f;
    // Centre of the screen is straight ahead, right of centre is +X, up is +Y
    // (origin bottom-left).
    ExpectNear(cam.WorldToScreenPoint({0, 0, 0}), {500, 1000, 10}, 1e-3f);
    // At 90 degrees half the height equals the distance, 10, and the aspect of 0.5 makes half the
    // width 5, so this point is the top right corner.
    glm::vec3 topRight = cam.WorldToScreenPoint({5, 10, 0});
    EXPECT_NEAR(topRight.x, 1000.0f, 0.01f);
    EXPECT_NEAR(topRight.y, 2000.0f, 0.01f);
    cam.orthographic = true;
    cam.orthographicSize = 4.0f;
    ExpectNear(cam.ScreenToWorldPoint({0, 0, 10}), {-2, -4, 0}, 1e-4f);
    // Pixel 1500 is halfway from the centre to the top edge, so the ray runs at height 4 / 2 = 2
    // and meets the plane at z = 3.
    auto hit = cam.ScreenToPlane({500, 1500}, glm::vec3(0, 0, 3), glm::vec3(0, 0, 1));
    ASSERT_TRUE(hit.has_value());
    ExpectNear(*hit, {0, 2, 3}, 1e-4f);
    // The plane at z = -20 lies behind the camera at -10, so there is no hit.
    EXPECT_FALSE(cam.ScreenToPlane({500, 1500}, glm::vec3(0, 0, -20), glm::vec3(0, 0, 1)).has_value());
}
