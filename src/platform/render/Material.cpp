/*
 * Keeps a material's textures in a list searched by name; setting a name again replaces its entry,
 * so names stay unique.
 */
#include "platform/render/Material.h"

namespace Engine {

void Material::SetTexture(std::string_view property, const RenderTexture* texture) {
    for (auto& [name, tex] : mTextures) {
        if (name == property) {
            tex = texture;
            return;
        }
    }
    mTextures.emplace_back(std::string(property), texture);
}

const RenderTexture* Material::GetTexture(std::string_view property) const {
    for (const auto& [name, tex] : mTextures)
        if (name == property) return tex;
    // Null also results from a property set to null.
    return nullptr;
}

} // namespace Engine
