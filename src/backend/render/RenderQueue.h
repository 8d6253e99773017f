#pragma once

#include "platform/render/MeshKind.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

// How the frame is lit and what lies behind it. Colours are sRGB, 0..1.
struct SceneLighting {
    // Direction the light travels (from the light towards the scene).
    glm::vec3 lightDirection{-0.35f, -0.8f, -0.5f};
    glm::vec3 lightColour{1.0f, 0.93f, 0.82f};
    float lightIntensity = 0.85f;
    // Hemisphere ambient: what faces up and what faces down receive.
    glm::vec3 skyColour{0.80f, 0.78f, 0.82f};
    glm::vec3 groundColour{0.48f, 0.38f, 0.34f};
    float rimStrength = 0.25f;
    // Distance fog towards the background; far <= near turns it off.
    glm::vec3 fogColour{0.98f, 0.86f, 0.74f};
    float fogNear = 0.0f;
    float fogFar = 0.0f;
    // Vertical background gradient drawn behind the scene.
    glm::vec4 backgroundTop{0.99f, 0.87f, 0.72f, 1.0f};
    glm::vec4 backgroundBottom{0.96f, 0.64f, 0.52f, 1.0f};
    // A picture (a GlRenderer texture) instead of the gradient, scaled to
    // cover the screen; 0 for none. The size is the picture's, in pixels.
    uint32_t backgroundTexture = 0;
    glm::vec2 backgroundImageSize{0.0f};
    // A flat layer laid over the finished picture (a popup's dimming): every
    // colour drawn is mixed towards rgb by a. Alpha 0 for none.
    glm::vec4 veil{0.0f};
};

struct RenderCamera {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
};

// One frame's worth of things to draw, filled by whoever owns the scene and
// consumed by the renderer. Holds no GL state, so the scene can be fed and
// tested without a context. Instances of one kind are drawn together in
// submission order; those with alpha below 1 are drawn after every opaque one
// (blended, no depth writes) for soft shadows and fades. Opaque instances
// submitted as still are the part of the picture the renderer may keep from
// one frame to the next; they are drawn before the moving ones.
class RenderQueue {
public:
    struct Instance {
        glm::mat4 world;
        glm::vec4 colour;
    };

    void SetCamera(const glm::mat4& view, const glm::mat4& projection);
    const RenderCamera& Camera() const { return mCamera; }
    SceneLighting& Lighting() { return mLighting; }
    const SceneLighting& Lighting() const { return mLighting; }

    // still only matters for opaque colours: translucent instances are
    // blended over whatever lies behind them and drawn every frame.
    void Submit(MeshKind kind, const glm::mat4& world, const glm::vec4& colour, bool still = false);
    // Empties the instance lists but keeps their memory, camera and lighting.
    void Clear();

    // A caster as the shadow picture sees it: the outline of its shape's
    // round body, an ellipse in the picture's clip space (x and y -1..1):
    // the points centre + axisU * a + axisV * b with a * a + b * b <= 1, at
    // the depths nearZ..farZ (clip z, -1 at the near plane).
    struct ShadowBlob {
        glm::vec2 centre{0.0f};
        glm::vec2 axisU{0.0f};
        glm::vec2 axisV{0.0f};
        float nearZ = 0.0f;
        float farZ = 0.0f;
        // The picture fades each ellipse out from inside its outline to
        // this many times its axes: the shadow's soft edge.
        static constexpr float kSpread = 1.2f;
    };
    // A picture drawn before the frame: a soft ellipse per caster, each
    // texel holding the nearness of the nearest one and how much it covers.
    struct ShadowPass {
        uint64_t targetId = 0;
        glm::ivec2 size{0};
        std::vector<ShadowBlob> blobs;
    };
    // A corner of the pieces of surface the shadow may fall on (triangles);
    // facing fades surfaces that graze the projection (0..1).
    struct ShadowVertex {
        glm::vec3 position{0.0f};
        float facing = 1.0f;
    };
    // A shadow picture laid over those pieces after the opaque meshes.
    struct ShadowProjection {
        uint64_t textureId = 0;
        glm::mat4 viewProj{1.0f};
        glm::vec4 colour{0.0f, 0.0f, 0.0f, 0.5f};
        float depthRange = 100.0f; // world units from near to far
        // How far behind a caster its shadow may still fall, world units.
        float reachUnits = 9.0f;
        std::vector<ShadowVertex> patches;
    };
    std::vector<ShadowPass>& ShadowPasses() { return mShadowPasses; }
    const std::vector<ShadowPass>& ShadowPasses() const { return mShadowPasses; }
    std::vector<ShadowProjection>& ShadowProjections() { return mShadowProjections; }
    const std::vector<ShadowProjection>& ShadowProjections() const { return mShadowProjections; }

    // The moving opaque instances, and the still ones.
    const std::vector<Instance>& Opaque(MeshKind kind) const { return mOpaque[Index(kind)]; }
    const std::vector<Instance>& Still(MeshKind kind) const { return mStill[Index(kind)]; }
    const std::vector<Instance>& Transparent(MeshKind kind) const { return mTransparent[Index(kind)]; }
    size_t Count() const;

private:
    static size_t Index(MeshKind kind) { return static_cast<size_t>(kind); }

    RenderCamera mCamera;
    SceneLighting mLighting;
    std::array<std::vector<Instance>, kMeshKindCount> mOpaque;
    std::array<std::vector<Instance>, kMeshKindCount> mStill;
    std::array<std::vector<Instance>, kMeshKindCount> mTransparent;
    std::vector<ShadowPass> mShadowPasses;
    std::vector<ShadowProjection> mShadowProjections;
};

} // namespace Engine
