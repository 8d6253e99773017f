#pragma once

#include "platform/render/MeshKind.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace Engine {

class MeshRenderer;
class RenderTexture;
class Scene;

// One mesh to draw: world matrix, straight RGBA colour, the object's layer.
struct RenderItem {
    MeshKind mesh = MeshKind::Box;
    int layer = 0;
    glm::mat4 world{1.0f};
    glm::vec4 colour{1.0f};
    // Whether its bounds reach the main camera's view (true without one):
    // the rest of a tall factory need not be drawn at all.
    bool inView = true;
    // The renderer it comes from, the same object from frame to frame;
    // null for particles, which live a moment.
    const MeshRenderer* source = nullptr;
};

// One world text: where it hangs and how it looks.
struct WorldText {
    glm::vec3 position{0.0f};
    std::string text;
    float fontSize = 32.0f;
    glm::vec4 colour{1.0f};
    bool shadow = true;
};

// A camera drawing into a picture: what it draws, flat (every item a
// silhouette), from its point of view.
struct TexturePass {
    const RenderTexture* target = nullptr;
    glm::mat4 viewProj{1.0f};
    glm::vec4 clearColour{0.0f, 0.0f, 0.0f, 1.0f};
    std::vector<RenderItem> items;
};

// A projector's picture laid over the meshes it falls on.
struct ProjectedTexture {
    const RenderTexture* texture = nullptr;
    glm::mat4 viewProj{1.0f};
    int ignoreLayers = 0;
    float depthRange = 100.0f; // far minus near, world units
    // rgb the colour it darkens towards, a how far.
    glm::vec4 colour{0.0f, 0.0f, 0.0f, 0.5f};
};

// What the 3D part of a frame shows, gathered from the scene once per frame:
// every visible mesh renderer of an active object in the order they were
// shown (read from the live renderers, never by walking the scene), the
// live particles (as small spheres), the world texts, the passes of cameras
// that draw into pictures and the projectors' pictures. Building also tells
// each mesh renderer whether the main camera sees it. Plain data, so the
// renderer can be fed and the gathering tested without a GL context.
class RenderList {
public:
    // Empties the list and gathers the scene again, reusing the memory.
    void Build(const Scene& scene);
    void Clear();

    const std::vector<RenderItem>& Items() const { return mItems; }
    const std::vector<WorldText>& Texts() const { return mTexts; }
    const std::vector<TexturePass>& TexturePasses() const { return mPasses; }
    const std::vector<ProjectedTexture>& Projections() const { return mProjections; }
    void Add(const RenderItem& item) { mItems.push_back(item); }

private:
    void GatherMeshes(const Scene& scene);
    void GatherProjectors(const Scene& scene);
    void GatherTexts(const Scene& scene);
    void GatherParticles();
    void GatherTexturePasses();
    void MarkVisible();

    std::vector<RenderItem> mItems;
    std::vector<WorldText> mTexts;
    std::vector<TexturePass> mPasses;
    std::vector<ProjectedTexture> mProjections;
};

} // namespace Engine
