/*
 * Tells the component registry which members of the render components a template can set, pairing
 * each name with a member pointer.
 */
#include "platform/render/RenderComponents.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/Projector.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/ComponentRegistry.h"

namespace Engine {

void RenderComponents::Register() {
    // isVisible stays out because every RenderList::Build overwrites it; visible is the switch
    // meant to be set.
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer")
        .Field("mesh", &MeshRenderer::mesh)
        .Field("color", &MeshRenderer::color, FieldHint::Colour)
        .Field("visible", &MeshRenderer::visible);
    // The material is not a registered field: code has to assign it, and GatherProjectors skips a
    // projector that has none.
    ComponentRegistry::Register<Projector>("Projector")
        .Field("orthographic", &Projector::orthographic)
        .Field("orthographicSize", &Projector::orthographicSize)
        .Field("fieldOfView", &Projector::fieldOfView)
        .Field("nearClipPlane", &Projector::nearClipPlane)
        .Field("farClipPlane", &Projector::farClipPlane)
        .Field("ignoreLayers", &Projector::ignoreLayers);
    ComponentRegistry::Register<TextMesh>("TextMesh")
        .Field("text", &TextMesh::text)
        .Field("fontSize", &TextMesh::fontSize)
        .Field("color", &TextMesh::color, FieldHint::Colour)
        .Field("shadow", &TextMesh::shadow);
}

} // namespace Engine
