#pragma once

#include "platform/ui/UiDrawList.h"

#include <glm/vec4.hpp>

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

// Colour tags in interface texts: "<color=#RRGGBB>..</color>" (also
// #RRGGBBAA), nested. A tag that is not well formed, or a closing tag without
// an opening one, is shown as it stands rather than eaten, so a typo in a
// term is visible; tags left open at the end simply end there.
class RichText {
public:
    static std::vector<UiTextRun> Parse(std::string_view text, const glm::vec4& baseColour);
    // The text without its tags.
    static std::string Plain(std::string_view text);
    // "#RRGGBB" or "#RRGGBBAA".
    static std::optional<glm::vec4> ParseColour(std::string_view hex);
};

} // namespace Engine
