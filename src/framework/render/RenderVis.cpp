#include "framework/render/RenderVis.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace Tallow {

void RenderVis::LateUpdate() {
    // The render list tells each renderer whether the camera saw it; this
    // object is seen when any of its own renderers was.
    bool seen = false;
    const Engine::GameObject* o = gameObject();
    for (int c = 1; o && c < o->componentCount() && !seen; ++c) {
        const auto* mesh = dynamic_cast<const Engine::MeshRenderer*>(o->GetComponentAt(c));
        seen = mesh && mesh->isVisible;
    }
    mIsVisible = seen;
}

} // namespace Tallow
