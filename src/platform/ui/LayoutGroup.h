#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/UiEnums.h"

#include <glm/vec4.hpp>

namespace Engine {

// Lines up the active children with a rect in a row or a column. Children
// are anchored to the group's top-left and keep their own size (or take the
// group's inner width or height when the cross size is controlled); with
// fitToChildren the group takes the size its children need. Applied before
// every draw and hit test, innermost groups first.
class LayoutGroup final : public Component {
public:
    LayoutDirection direction = LayoutDirection::Vertical;
    float spacing = 0.0f;
    glm::vec4 padding{0.0f}; // left, right, top, bottom
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool controlCrossSize = false;
    bool fitToChildren = false;

    void Apply();
};

} // namespace Engine
