#pragma once

#include "platform/render/MeshKind.h"
#include "platform/scene/Component.h"

#include <glm/vec4.hpp>

namespace Engine {

// Draws one of the renderer's primitive meshes with the object's world
// matrix: the transform's scale gives the size (every mesh fits the unit
// cube). A colour with alpha below 1 is drawn blended after the opaque ones.
class MeshRenderer final : public Component {
public:
    MeshKind mesh = MeshKind::Box;
    glm::vec4 color{1.0f};
    // Hidden without disabling the component, so a view can blink a mesh
    // while its other behaviour keeps running.
    bool visible = true;
    // Whether the main camera saw it in the last frame drawn (set by the
    // render list; a headless game draws nothing and sees nothing).
    mutable bool isVisible = false;

    ~MeshRenderer() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // In the live list the render list reads.
    bool mListed = false;
};

} // namespace Engine
