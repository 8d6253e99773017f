#include "backend/scene/SceneVeil.h"

#include "platform/ui/UiDrawList.h"

namespace Engine {

std::optional<glm::vec4> SceneVeil::Find(const UiDrawList& ui, glm::ivec2 drawableSize) {
    if (ui.Commands().empty()) return std::nullopt;
    const UiDrawCmd& first = ui.Commands().front();
    if (first.kind != UiDrawKind::Quad || !first.sprite.empty() || first.shape != VectorSprite::None) return std::nullopt;
    // Straight fills are already cut into the rectangle; a pie is not a layer.
    if (first.fillMethod == FillMethod::Radial360 && first.fillAmount < 1.0f) return std::nullopt;
    // Out of range or NaN: leave it to the interface pass, which draws what it is given.
    const glm::vec4 c = first.colour;
    if (!(c.a > 0.0f && c.a <= 1.0f) || !(c.r >= 0.0f && c.r <= 1.0f) || !(c.g >= 0.0f && c.g <= 1.0f) ||
        !(c.b >= 0.0f && c.b <= 1.0f))
        return std::nullopt;
    const UiRect& r = first.rect;
    const bool covers = r.x <= 0.0f && r.y <= 0.0f && r.xMax() >= static_cast<float>(drawableSize.x) &&
                        r.yMax() >= static_cast<float>(drawableSize.y);
    if (!covers) return std::nullopt;
    return c;
}

} // namespace Engine
