#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/UiEnums.h"

#include <string>

namespace Engine {

// A picture (by resource path), a code-drawn shape, or a plain coloured
// rectangle, optionally cut by a fill amount (progress bars, timers).
class Image final : public Graphic {
public:
    std::string sprite;
    VectorSprite shape = VectorSprite::None;
    float cornerRadius = 0.0f; // reference units, RoundRect
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f; // 0..1
    // Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0
    // bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;

    void Emit(UiDrawList& list, const UiDrawContext& ctx) const override;
};

} // namespace Engine
