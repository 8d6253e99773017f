#include "backend/render/MeshDetail.h"

#include "backend/render/MeshBuilder.h"

#include <glm/gtc/constants.hpp>

#include <array>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

// Multiples of four, so every shape reaches the sides of its unit cube.
constexpr std::array<int, kMeshDetailCount> kTurnSegments = {12, 24, 48};
constexpr std::array<int, kMeshDetailCount> kEdgeSteps = {1, 2, 4};

// Radius of the shape's curves as a share of its size, and the angle one
// step of the cut spans.
struct Curve {
    float radiusShare = 0.0f;
    float stepAngle = 0.0f;
};

Curve CurveOf(MeshKind kind, MeshDetail detail) {
    const int steps = MeshDetailPolicy::Steps(kind, detail);
    const float turn = glm::two_pi<float>() / static_cast<float>(steps);
    switch (kind) {
    case MeshKind::Sphere:
    case MeshKind::Cylinder:
    case MeshKind::Cone: return {0.5f, turn};
    case MeshKind::Capsule: return {MeshBuilder::kCapsuleRadius, turn};
    case MeshKind::RoundedBox: return {MeshBuilder::kRoundedBoxRadius, glm::half_pi<float>() / static_cast<float>(steps)};
    default: return {};
    }
}

} // namespace

int MeshDetailPolicy::Steps(MeshKind kind, MeshDetail detail) {
    const auto level = static_cast<size_t>(detail) < kMeshDetailCount ? static_cast<size_t>(detail) : 1;
    switch (kind) {
    case MeshKind::Sphere:
    case MeshKind::Capsule:
    case MeshKind::Cylinder:
    case MeshKind::Cone: return kTurnSegments[level];
    case MeshKind::RoundedBox: return kEdgeSteps[level];
    default: return 1;
    }
}

float MeshDetailPolicy::SilhouetteErrorPx(MeshKind kind, MeshDetail detail, float sizePx) {
    const Curve curve = CurveOf(kind, detail);
    // A chord over angle a of a circle of radius r misses it by r(1 - cos(a/2)).
    return curve.radiusShare * sizePx * (1.0f - std::cos(curve.stepAngle * 0.5f));
}

MeshDetail MeshDetailPolicy::For(MeshKind kind, float sizePx) {
    // Asked for every instance every frame: the largest size each detail
    // serves is worked out once (the error grows in proportion to the size).
    using Limits = std::array<std::array<float, kMeshDetailCount>, kMeshKindCount>;
    static const Limits limits = [] {
        Limits out{};
        for (size_t k = 0; k < kMeshKindCount; ++k)
            for (size_t d = 0; d < kMeshDetailCount; ++d) {
                const float errorPerPx = SilhouetteErrorPx(static_cast<MeshKind>(k), static_cast<MeshDetail>(d), 1.0f);
                out[k][d] = errorPerPx > 0.0f ? kMaxSilhouetteErrorPx / errorPerPx : std::numeric_limits<float>::infinity();
            }
        return out;
    }();
    if (!(sizePx > 0.0f)) return MeshDetail::Low;
    const auto k = static_cast<size_t>(kind);
    if (k >= kMeshKindCount) return MeshDetail::Low;
    for (size_t level = 0; level + 1 < kMeshDetailCount; ++level)
        if (sizePx <= limits[k][level]) return static_cast<MeshDetail>(level);
    return MeshDetail::High;
}

} // namespace Engine
