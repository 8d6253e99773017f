/*
 * Shows the 3D shapes below an interface element as a single Model command. Emit fills in the
 * rectangle and the camera framing, then Collect walks the children depth first and adds one part
 * per visible mesh. Shapes carry their own opacity, so the stage's alpha is multiplied into each
 * of them.
 */
#include "platform/ui/UiModelStage.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiDrawList.h"

#include <glm/matrix.hpp>

namespace Engine {

namespace {

void Collect(const GameObject& object, const glm::mat4& toStage, float alpha, std::vector<UiModelPart>& out) {
    // An inactive or destroyed object ends the walk for its whole subtree, while a disabled or
    // invisible mesh further down skips just itself.
    if (!object.activeInHierarchy() || object.IsDestroyed()) return;
    // Slot 0 holds the transform, so the search for meshes starts at 1.
    for (int c = 1; c < object.componentCount(); ++c) {
        const auto* mesh = dynamic_cast<const MeshRenderer*>(object.GetComponentAt(c));
        if (!mesh || !mesh->enabled() || !mesh->visible || mesh->IsDestroyed()) continue;
        glm::vec4 colour = mesh->color;
        colour.a *= alpha;
        out.push_back({mesh->mesh, toStage * object.transform()->localToWorldMatrix(), colour});
    }
    for (int i = 0; i < object.childCount(); ++i)
        if (const GameObject* child = object.GetChild(i)) Collect(*child, toStage, alpha, out);
}

} // namespace

void UiModelStage::Emit(UiDrawList& list, const UiDrawContext& ctx) const {
    UiDrawCmd cmd;
    cmd.kind = UiDrawKind::Model;
    cmd.rect = UiDrawList::ToTopLeft(ctx.frame.ScreenRect(), ctx.screenHeight);
    cmd.colour = DrawColour(ctx.alpha);
    cmd.source = gameObject();
    cmd.modelViewHeight = viewHeight;
    cmd.modelLookAt = lookAt;
    cmd.modelPitchDeg = pitchDeg;
    // Everything below in the stage's own space: the stage may sit anywhere
    // in the interface, only what hangs under it is the model.
    const glm::mat4 toStage = glm::inverse(transform()->localToWorldMatrix());
    // Starting at the children leaves out a mesh placed on the stage object itself.
    for (int i = 0; i < gameObject()->childCount(); ++i)
        if (const GameObject* child = gameObject()->GetChild(i)) Collect(*child, toStage, ctx.alpha, cmd.model);
    // With no shapes collected, no command is added.
    if (!cmd.model.empty()) list.Add(std::move(cmd));
}

} // namespace Engine
