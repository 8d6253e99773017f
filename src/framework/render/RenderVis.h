#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Tallow {

// Marks an object whose renderers (its own and those below it) cast the
// projected shadow. The shadow records whether any of them was on screen in
// the last frame drawn, and casts only those that were.
class RenderVis final : public Engine::Component {
public:
    bool mIsVisible = false;
    // Which sub-mesh of its renderers casts; the renderer's shapes are one
    // sub-mesh each, so 0.
    int mSubmeshIndex = 0;

    bool IsVisible() const { return mIsVisible; }

    // Every enabled marker on an active object, in the order they came: the
    // shadow reads this instead of searching the scene every frame.
    static const std::vector<RenderVis*>& Live();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Tallow
