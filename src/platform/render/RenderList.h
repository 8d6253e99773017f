#pragma once

#include "platform/render/MeshKind.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Scene;

// One mesh to draw: world matrix, straight RGBA colour, the object's layer.
struct RenderItem {
    MeshKind mesh = MeshKind::Box;
    int layer = 0;
    glm::mat4 world{1.0f};
    glm::vec4 colour{1.0f};
};

// One world text: where it hangs and how it looks.
struct WorldText {
    glm::vec3 position{0.0f};
    std::string text;
    float fontSize = 32.0f;
    glm::vec4 colour{1.0f};
    bool shadow = true;
};

// What the 3D part of a frame shows, gathered from the scene once per frame:
// every visible mesh renderer of an active object in hierarchy order, the
// live particles (as small spheres) and the world texts. Plain data, so the
// renderer can be fed and the gathering tested without a GL context.
class RenderList {
public:
    // Empties the list and gathers the scene again, reusing the memory.
    void Build(const Scene& scene);
    void Clear();

    const std::vector<RenderItem>& Items() const { return mItems; }
    const std::vector<WorldText>& Texts() const { return mTexts; }
    void Add(const RenderItem& item) { mItems.push_back(item); }

private:
    void Gather(const GameObject& object);
    void GatherParticles();

    std::vector<RenderItem> mItems;
    std::vector<WorldText> mTexts;
};

} // namespace Engine
