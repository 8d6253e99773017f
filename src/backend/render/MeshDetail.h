#pragma once

#include "platform/render/MeshKind.h"

#include <cstddef>
#include <cstdint>

namespace Engine {

// How finely a shape's curves are cut. A mesh a few dozen pixels tall needs a
// fraction of the triangles of one that fills the screen, and on a software
// rasteriser every triangle costs: the 3D pass is mostly small triangles, and
// most of them belong to eyes, buttons and rivets a few pixels across.
enum class MeshDetail : uint8_t { Tiny, Low, Medium, High, Count };

inline constexpr size_t kMeshDetailCount = static_cast<size_t>(MeshDetail::Count);

class MeshDetailPolicy {
public:
    // The cut outline may stray this far from the true curve.
    static constexpr float kMaxSilhouetteErrorPx = 1.0f;

    // Revolved shapes: segments around a full turn. Rounded boxes: steps
    // over each quarter-turn edge. Shapes without curves: 1.
    static int Steps(MeshKind kind, MeshDetail detail);

    // The coarsest detail whose outline stays within the error bound for a
    // shape sizePx pixels across on screen (its largest extent before
    // rotation); High when none does. Unknown or non-positive sizes (behind
    // the camera, degenerate scales) get the coarsest: nothing of them is
    // seen.
    static MeshDetail For(MeshKind kind, float sizePx);

    // How far the outline strays at that size and detail, in pixels.
    static float SilhouetteErrorPx(MeshKind kind, MeshDetail detail, float sizePx);
};

} // namespace Engine
