#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <optional>

namespace Engine {

class UiDrawList;

// Popups dim the game behind them with a flat translucent layer over the
// whole screen. Drawn as the interface's first quad it costs a blend of every
// pixel; the same picture comes out of the scene's own shading when each
// colour it writes is mixed towards the layer's colour by the layer's alpha
// (the blend is linear, so mixing before or after it is the same). This
// finds such a layer at the head of the list, so it can be drawn that way.
class SceneVeil {
public:
    // The layer's colour (straight alpha) when the list's first command is
    // a plain flat quad covering the whole drawable; nothing otherwise.
    static std::optional<glm::vec4> Find(const UiDrawList& ui, glm::ivec2 drawableSize);
};

} // namespace Engine
