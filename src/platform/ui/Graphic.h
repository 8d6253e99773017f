#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/UiRect.h"

#include <glm/vec4.hpp>

namespace Engine {

class UiDrawList;

// What a graphic needs to emit itself: its frame on the screen, the opacity
// of the canvas groups above it and the screen height for the flip.
struct UiDrawContext {
    UiFrame frame;
    float alpha = 1.0f;
    float screenHeight = 0.0f;
};

// A visible interface element: a colour, a tint set by selectables, and
// whether the pointer can hit it.
class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    // Multiplies color; selectables drive it for their state colours.
    glm::vec4 tint() const { return mTint; }
    void tint(const glm::vec4& value) { mTint = value; }

    glm::vec4 DrawColour(float groupAlpha) const {
        glm::vec4 c = color * mTint;
        c.a *= groupAlpha;
        return c;
    }

    virtual void Emit(UiDrawList& list, const UiDrawContext& ctx) const = 0;

private:
    glm::vec4 mTint{1.0f};
};

} // namespace Engine
