/*
 * Emits an image as one quad command, or none when nothing would show. Side fills shrink the
 * rectangle and its texture range together, so the picture is cut, not squeezed. Only the radial
 * fill is passed on as fill settings. The work is done with y upwards and flipped last.
 */
#include "platform/ui/Image.h"

#include "platform/ui/UiDrawList.h"

#include <algorithm>

namespace Engine {

void Image::Emit(UiDrawList& list, const UiDrawContext& ctx) const {
    UiRect r = ctx.frame.ScreenRect();
    UiDrawCmd cmd;
    cmd.kind = UiDrawKind::Quad;
    cmd.colour = DrawColour(ctx.alpha);
    cmd.source = gameObject();
    cmd.sprite = sprite;
    cmd.shape = shape;
    cmd.cornerRadius = cornerRadius * ctx.frame.space.scale.y;
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    // Side fills are a crop, so the backend draws them as ordinary quads.
    if (fillMethod == FillMethod::Horizontal) {
        const float w = r.w * amount;
        // With x 100, width 200 and amount 0.25, a fill from the right covers 250 to 300 and
        // samples u from 0.75 to 1.
        if (fillOrigin == 1) {
            r.x = r.xMax() - w;
            cmd.uv = {1.0f - amount, 0.0f, 1.0f, 1.0f};
        } else {
            cmd.uv = {0.0f, 0.0f, amount, 1.0f};
        }
        r.w = w;
    } else if (fillMethod == FillMethod::Vertical) {
        // Here v runs downwards while y runs upwards, so a quarter fill from the bottom keeps r.y
        // and samples v from 0.75 to 1.
        const float h = r.h * amount;
        if (fillOrigin == 1) {
            r.y = r.yMax() - h;
            cmd.uv = {0.0f, 0.0f, 1.0f, amount};
        } else {
            cmd.uv = {0.0f, 1.0f - amount, 1.0f, 1.0f};
        }
        r.h = h;
    } else if (fillMethod == FillMethod::Radial360) {
        cmd.fillMethod = FillMethod::Radial360;
        cmd.fillAmount = amount;
        cmd.fillOrigin = std::clamp(fillOrigin, 0, 3);
        cmd.fillClockwise = fillClockwise;
    }
    if (r.w <= 0.0f || r.h <= 0.0f || cmd.colour.a <= 0.0f || (cmd.fillMethod == FillMethod::Radial360 && amount <= 0.0f))
        return;
    cmd.rect = UiDrawList::ToTopLeft(r, ctx.screenHeight);
    list.Add(std::move(cmd));
}

} // namespace Engine
