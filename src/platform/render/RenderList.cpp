#include "platform/render/RenderList.h"

#include "platform/particles/ParticleEffect.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

void RenderList::Clear() {
    mItems.clear();
    mTexts.clear();
}

void RenderList::Build(const Scene& scene) {
    Clear();
    for (int i = 0; i < scene.rootCount(); ++i)
        if (const GameObject* root = scene.GetRoot(i)) Gather(*root);
    GatherParticles();
}

void RenderList::Gather(const GameObject& object) {
    // An inactive object hides its whole subtree; destroyed ones are gone
    // for the player already, even though they are freed at the frame end.
    if (!object.activeInHierarchy() || object.IsDestroyed()) return;
    // Index 0 is the transform.
    for (int c = 1; c < object.componentCount(); ++c) {
        const Component* component = object.GetComponentAt(c);
        if (!component || !component->enabled() || component->IsDestroyed()) continue;
        if (const auto* mesh = dynamic_cast<const MeshRenderer*>(component)) {
            if (mesh->visible)
                mItems.push_back({mesh->mesh, object.layer(), object.transform()->localToWorldMatrix(), mesh->color});
        } else if (const auto* text = dynamic_cast<const TextMesh*>(component)) {
            if (!text->text.empty() && text->fontSize > 0.0f)
                mTexts.push_back({object.transform()->position(), text->text, text->fontSize, text->color, text->shadow});
        }
    }
    for (int i = 0; i < object.childCount(); ++i)
        if (const GameObject* child = object.GetChild(i)) Gather(*child);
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
