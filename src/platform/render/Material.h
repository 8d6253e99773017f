#pragma once

#include <glm/vec4.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class RenderTexture;

// What a draw is shaded with: the name of one of the backend's shaders, a
// colour and named textures. Shaders the backend knows: "Kiln/FlatShadow"
// (a silhouette in the colour's red channel) and "Kiln/ProjectorShadow" (a
// projected "_ShadowTex" darkening what it falls on by the colour's alpha).
class Material {
public:
    explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}

    std::string shader;
    std::string name;
    glm::vec4 color{1.0f};

    void SetTexture(std::string_view property, const RenderTexture* texture);
    const RenderTexture* GetTexture(std::string_view property) const;

private:
    std::vector<std::pair<std::string, const RenderTexture*>> mTextures;
};

} // namespace Engine
