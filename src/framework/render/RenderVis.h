#pragma once

#include "platform/scene/Component.h"

namespace Tallow {

// Marks an object whose renderers cast the projected shadow, and records
// whether any of them was on screen in the last frame drawn.
class RenderVis final : public Engine::Component {
public:
    bool mIsVisible = false;
    // Which sub-mesh of its renderers casts; the renderer's shapes are one
    // sub-mesh each, so 0.
    int mSubmeshIndex = 0;

    bool IsVisible() const { return mIsVisible; }

    void LateUpdate() override;
    void OnDisable() override { mIsVisible = false; }
};

} // namespace Tallow
