#include "platform/render/RenderList.h"

#include "platform/camera/Camera.h"
#include "platform/particles/ParticleEffect.h"
#include "platform/render/CommandBuffer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Projector.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiModelStage.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace Engine {

namespace {
constexpr int kInterfaceLayer = UiModelStage::kLayer;
} // namespace

void RenderList::Clear() {
    mItems.clear();
    mTexts.clear();
    mPasses.clear();
    mProjections.clear();
}

void RenderList::Build(const Scene& scene) {
    Clear();
    for (int i = 0; i < scene.rootCount(); ++i)
        if (const GameObject* root = scene.GetRoot(i)) Gather(*root);
    MarkVisible();
    GatherParticles();
    GatherTexturePasses();
}

void RenderList::Gather(const GameObject& object) {
    // An inactive object hides its whole subtree; destroyed ones are gone
    // for the player already, even though they are freed at the frame end.
    if (!object.activeInHierarchy() || object.IsDestroyed()) return;
    // Index 0 is the transform.
    for (int c = 1; c < object.componentCount(); ++c) {
        const Component* component = object.GetComponentAt(c);
        if (!component || !component->enabled() || component->IsDestroyed()) continue;
        // The three kinds are final classes: their exact type decides, which
        // spares a dynamic_cast per component of every object drawn.
        const std::type_info& type = typeid(*component);
        if (&type == &typeid(MeshRenderer)) {
            const auto* mesh = static_cast<const MeshRenderer*>(component);
            mesh->isVisible = false;
            // The interface layer belongs to the stages that show models in
            // windows; the world camera never draws it.
            if (mesh->visible && object.layer() != kInterfaceLayer) {
                mItems.push_back(
                    {mesh->mesh, object.layer(), object.transform()->localToWorldMatrix(), mesh->color, true, mesh});
            }
        } else if (&type == &typeid(Projector)) {
            const auto* projector = static_cast<const Projector*>(component);
            const RenderTexture* texture = projector->material ? projector->material->GetTexture("_ShadowTex") : nullptr;
            if (texture)
                mProjections.push_back({texture, projector->ViewProjection(), projector->ignoreLayers,
                                        projector->farClipPlane - projector->nearClipPlane,
                                        projector->material->color});
        } else if (&type == &typeid(TextMesh)) {
            const auto* text = static_cast<const TextMesh*>(component);
            if (!text->text.empty() && text->fontSize > 0.0f)
                mTexts.push_back({object.transform()->position(), text->text, text->fontSize, text->color, text->shadow});
        }
    }
    for (int i = 0; i < object.childCount(); ++i)
        if (const GameObject* child = object.GetChild(i)) Gather(*child);
}

void RenderList::MarkVisible() {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const CameraView view = camera->View();
    for (size_t i = 0; i < mItems.size(); ++i) {
        mItems[i].inView = false;
        const glm::mat4& world = mItems[i].world;
        // The unit cube's bounding sphere, in the viewport with its margin.
        const float radius = 0.87f * std::sqrt(std::max({glm::dot(glm::vec3(world[0]), glm::vec3(world[0])),
                                                          glm::dot(glm::vec3(world[1]), glm::vec3(world[1])),
                                                          glm::dot(glm::vec3(world[2]), glm::vec3(world[2]))}));
        const glm::vec3 centre(world[3]);
        const glm::vec3 vp = view.WorldToViewportPoint(centre);
        if (vp.z + radius < view.nearClip || vp.z - radius > view.farClip) continue;
        const glm::vec3 edge = view.WorldToViewportPoint(centre + view.Right() * radius);
        const float margin = std::abs(edge.x - vp.x) + 1e-4f;
        const float marginY = margin * view.Aspect();
        if (vp.x < -margin || vp.x > 1.0f + margin || vp.y < -marginY || vp.y > 1.0f + marginY) continue;
        if (mItems[i].source) mItems[i].source->isVisible = true;
        mItems[i].inView = true;
    }
}

void RenderList::GatherTexturePasses() {
    for (const Camera* camera : Camera::AllCameras()) {
        if (!camera->targetTexture) continue;
        TexturePass pass;
        pass.target = camera->targetTexture;
        CameraView view = camera->View();
        view.ScreenSize(camera->targetTexture->width, camera->targetTexture->height);
        pass.viewProj = view.ProjectionMatrix() * view.ViewMatrix();
        pass.clearColour = camera->backgroundColor;
        if (!camera->CommandBuffers().empty()) {
            for (CommandBuffer* buffer : camera->CommandBuffers()) {
                if (buffer->refill) buffer->refill();
                for (const DrawRendererCommand& c : buffer->Commands()) {
                    const MeshRenderer* r = c.renderer;
                    // Our shapes are a single sub-mesh each.
                    if (!r || c.submesh != 0 || r->IsDestroyed() || !r->enabled() || !r->visible) continue;
                    const GameObject* o = r->gameObject();
                    if (!o || o->IsDestroyed() || !o->activeInHierarchy()) continue;
                    pass.items.push_back({r->mesh, o->layer(), o->transform()->localToWorldMatrix(), r->color});
                }
            }
        } else if (!camera->replacementShader.empty()) {
            // Every shape of ours is tagged opaque, so the replacement takes
            // all of them on the camera's layers.
            for (const RenderItem& item : mItems) {
                if (!item.source) continue; // particles are no shapes of a layer
                if (item.layer >= 0 && item.layer < 32 && (camera->cullingMask & (1 << item.layer))) pass.items.push_back(item);
            }
        }
        mPasses.push_back(std::move(pass));
    }
}

void RenderList::GatherParticles() {
    for (const ParticleEffect* effect : ParticleEffect::AllLive()) {
        const GameObject* owner = effect->gameObject();
        const int layer = owner ? owner->layer() : 0;
        for (const Particle& p : effect->burst.Particles()) {
            if (p.size <= 0.0f || p.color.a <= 0.0f) continue;
            const glm::mat4 world = glm::scale(glm::translate(glm::mat4(1.0f), p.position), glm::vec3(p.size));
            mItems.push_back({MeshKind::Sphere, layer, world, p.color});
        }
    }
}

} // namespace Engine
