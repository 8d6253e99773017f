#include "backend/render/MeshBuilder.h"
#include "backend/render/MeshDetail.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr MeshKind kCurved[] = {MeshKind::RoundedBox, MeshKind::Sphere, MeshKind::Capsule, MeshKind::Cylinder,
                                MeshKind::Cone};

// The chosen detail is the coarsest whose outline stays within the bound:
// coarser would show corners, finer would spend triangles for nothing.
TEST(MeshDetailTest, PicksTheCoarsestDetailWithinTheSilhouetteBound) {
    for (MeshKind kind : kCurved) {
        for (float size = 1.0f; size < 4000.0f; size *= 1.07f) {
            const MeshDetail detail = MeshDetailPolicy::For(kind, size);
            if (detail != MeshDetail::High) {
                EXPECT_LE(MeshDetailPolicy::SilhouetteErrorPx(kind, detail, size), MeshDetailPolicy::kMaxSilhouetteErrorPx)
                    << MeshKindName(kind) << " at " << size << " px";
            }
            if (detail != MeshDetail::Tiny) { // the coarsest
                const auto coarser = static_cast<MeshDetail>(static_cast<int>(detail) - 1);
                EXPECT_GT(MeshDetailPolicy::SilhouetteErrorPx(kind, coarser, size), MeshDetailPolicy::kMaxSilhouetteErrorPx)
                    << MeshKindName(kind) << " at " << size << " px";
            }
        }
    }
}

TEST(MeshDetailTest, SizesOnScreenMapToDetails) {
    struct Case {
        MeshKind kind;
        float sizePx;
        MeshDetail expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {MeshKind::Sphere, 4.0f, MeshDetail::Tiny},       // a product's eye
        {MeshKind::Sphere, 25.0f, MeshDetail::Tiny},       // a lamp's bulb
        {MeshKind::Sphere, 30.0f, MeshDetail::Low},       // a product on a floor
        {MeshKind::Sphere, 120.0f, MeshDetail::Medium},
        {MeshKind::Sphere, 400.0f, MeshDetail::High},     // filling the screen
        {MeshKind::Sphere, inf, MeshDetail::High},
        {MeshKind::Sphere, 0.0f, MeshDetail::Tiny},       // behind the camera
        {MeshKind::Sphere, -50.0f, MeshDetail::Tiny},
        {MeshKind::Sphere, nan, MeshDetail::Tiny},       // a degenerate matrix
        {MeshKind::Capsule, 60.0f, MeshDetail::Low},      // thin: its curve is a quarter of its size
        {MeshKind::RoundedBox, 20.0f, MeshDetail::Tiny}, // corners of a couple of pixels
        {MeshKind::RoundedBox, 40.0f, MeshDetail::Low},
        {MeshKind::Box, 5000.0f, MeshDetail::Tiny},       // nothing to cut finer
        {MeshKind::Plane, 5000.0f, MeshDetail::Tiny},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MeshDetailPolicy::For(c.kind, c.sizePx), c.expected) << MeshKindName(c.kind) << " at " << c.sizePx;
}

TEST(MeshDetailTest, FinerDetailsCutMoreTriangles) {
    for (MeshKind kind : kCurved) {
        size_t previous = 0;
        for (size_t d = 0; d < kMeshDetailCount; ++d) {
            const size_t triangles = MeshBuilder::Build(kind, static_cast<MeshDetail>(d)).indices.size() / 3;
            EXPECT_GT(triangles, previous) << MeshKindName(kind) << " detail " << d;
            previous = triangles;
        }
    }
}

} // namespace
} // namespace Engine
