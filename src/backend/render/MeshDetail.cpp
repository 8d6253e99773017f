#include "backend/render/MeshDetail.h"

#include "backend/render/MeshBuilder.h"

#include <glm/gtc/constants.hpp>

#include <array>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

// Multiples of four, so every shape reaches the sides of its unit cube. The
// coarsest serves the eyes, buttons and rivets a few pixels across, where
// any finer cut only feeds the rasteriser triangles smaller than a pixel;
// an octagon still covers a dot's pixels as a circle does (a square or a
// diamond would shrink it by a third).
constexpr std::array<int, kMeshDetailCount> kTurnSegments = {8, 12, 24, 48};
constexpr std::array<int, kMeshDetailCount> kEdgeSteps = {1, 2, 3, 4};

// How far the cut outline strays from the true curve, as a share of the
// shape's size. A chord over angle a of a circle of radius r misses it by
// r(1 - cos(a/2)).
float ErrorShare(MeshKind kind, MeshDetail detail) {
    const int steps = MeshDetailPolicy::Steps(kind, detail);
    auto chord = [](float radius, float angle) { return radius * (1.0f - std::cos(angle * 0.5f)); };
    const float turn = glm::two_pi<float>() / static_cast<float>(steps);
    switch (kind) {
    case MeshKind::Sphere:
    case MeshKind::Cylinder:
    case MeshKind::Cone: return chord(0.5f, turn);
    case MeshKind::Capsule: return chord(MeshBuilder::kCapsuleRadius, turn);
    case MeshKind::RoundedBox: return chord(MeshBuilder::kRoundedBoxRadius, glm::half_pi<float>() / static_cast<float>(steps));
    default: return 0.0f;
    }
}

} // namespace

int MeshDetailPolicy::Steps(MeshKind kind, MeshDetail detail) {
    const auto level = static_cast<size_t>(detail) < kMeshDetailCount ? static_cast<size_t>(detail)
                                                                       : static_cast<size_t>(MeshDetail::Medium);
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
    return ErrorShare(kind, detail) * sizePx;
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
    if (!(sizePx > 0.0f)) return MeshDetail::Tiny;
    const auto k = static_cast<size_t>(kind);
    if (k >= kMeshKindCount) return MeshDetail::Tiny;
    for (size_t level = 0; level + 1 < kMeshDetailCount; ++level)
        if (sizePx <= limits[k][level]) return static_cast<MeshDetail>(level);
    return MeshDetail::High;
}

} // namespace Engine
