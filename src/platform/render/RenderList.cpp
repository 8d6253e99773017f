/*
 * Turns a scene into flat lists for the renderer. Build empties them, takes meshes, projectors and
 * texts from the live lists, tests the meshes against the main camera, appends the particles and
 * finally fills a pass for each camera with a target texture. The steps share mItems, so their
 * order matters: the view test sees only meshes, and the passes copy from the finished list. A
 * build also writes back into the scene: it sets isVisible on the mesh renderers and runs the
 * refill of command buffers.
 */
#include "platform/render/RenderList.h"

#include "platform/camera/Camera.h"
#include "platform/particles/ParticleEffect.h"
#include "platform/render/CommandBuffer.h"
#include "platform/render/LiveList.h"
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
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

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
    GatherMeshes(scene);
    GatherProjectors(scene);
    GatherTexts(scene);
    // Needs the meshes gathered, and runs before the particles join, so those skip the test and
    // keep inView true.
    MarkVisible();
    GatherParticles();
    GatherTexturePasses();
}

namespace {

// A live component of that scene that the player still sees: destroyed ones
// are gone for the player already, even though they are freed at the frame
// end.
const GameObject* Shown(const Component& component, const Scene& scene) {
    const GameObject* object = component.gameObject();
    if (!object || object->scene() != &scene || component.IsDestroyed()) return nullptr;
    return object;
}

} // namespace

void RenderList::GatherMeshes(const Scene& scene) {
    for (const MeshRenderer* mesh : LiveList<MeshRenderer>::All()) {
        const GameObject* object = Shown(*mesh, scene);
        if (!object) continue;
        // Reset before the filter below, so a renderer that is hidden or on the interface layer
        // does not keep last frame's true.
        mesh->isVisible = false;
        // The interface layer belongs to the stages that show models in
        // windows; the world camera never draws it.
        if (mesh->visible && object->layer() != kInterfaceLayer)
            mItems.push_back({mesh->mesh, object->layer(), object->transform()->localToWorldMatrix(), mesh->color,
                              true, mesh});
    }
}

void RenderList::GatherProjectors(const Scene& scene) {
    for (const Projector* projector : LiveList<Projector>::All()) {
        if (!Shown(*projector, scene)) continue;
        const RenderTexture* texture = projector->material ? projector->material->GetTexture("_ShadowTex") : nullptr;
        if (texture)
            mProjections.push_back({texture, projector->ViewProjection(), projector->ignoreLayers,
                                    projector->farClipPlane - projector->nearClipPlane, projector->material->color});
    }
}

void RenderList::GatherTexts(const Scene& scene) {
    for (const TextMesh* text : LiveList<TextMesh>::All()) {
        const GameObject* object = Shown(*text, scene);
        if (object && !text->text.empty() && text->fontSize > 0.0f)
            mTexts.push_back({object->transform()->position(), text->text, text->fontSize, text->color, text->shadow});
    }
}

namespace {

// The camera's viewport projection with its axes and extents worked out
// once: asked twice for every shape of the frame, the view would turn its
// rotation and take a tangent each time. The same arithmetic as
// CameraView::WorldToViewportPoint, step for step.
class ViewportPoints {
public:
    // For a perspective view of 60 degrees and aspect 2, the half extents are tan(30°) = 0.577
    // high and 1.155 wide at distance 1.
    explicit ViewportPoints(const CameraView& view)
        : mPosition(view.position), mRight(view.Right()), mUp(view.Up()), mForward(view.Forward()),
          mHalf(HalfExtents(view)), mOrthographic(view.orthographic) {}

    glm::vec3 Of(glm::vec3 world) const {
        const glm::vec3 d = world - mPosition;
        const float x = glm::dot(d, mRight);
        const float y = glm::dot(d, mUp);
        const float z = glm::dot(d, mForward);
        glm::vec2 ndc;
        if (mOrthographic) {
            ndc = glm::vec2(x / mHalf.x, y / mHalf.y);
        } else {
            // Only a depth within a millionth of zero is replaced, to keep the division finite. A
            // point behind the camera keeps its negative depth, so its x and y come out mirrored.
            const float depth = std::abs(z) > 1e-6f ? z : 1e-6f;
            ndc = glm::vec2(x / (depth * mHalf.x), y / (depth * mHalf.y));
        }
        // Maps -1..1 to 0..1, so the view's centre lands on 0.5. z stays a distance in world
        // units, which the near and far test relies on.
        return glm::vec3(ndc * 0.5f + 0.5f, z);
    }
    glm::vec3 Right() const { return mRight; }

private:
    // At unit distance (perspective) or absolute (orthographic).
    static glm::vec2 HalfExtents(const CameraView& view) {
        const float halfHeight =
            view.orthographic ? view.orthographicSize : std::tan(glm::radians(view.fieldOfViewDeg) * 0.5f);
        return glm::vec2(halfHeight * view.Aspect(), halfHeight);
    }

    glm::vec3 mPosition, mRight, mUp, mForward;
    glm::vec2 mHalf;
    bool mOrthographic;
};

} // namespace

void RenderList::MarkVisible() {
    const Camera* camera = Camera::main();
    // Without a main camera the items keep inView true and are drawn, while isVisible stays false
    // on their renderers.
    if (!camera) return;
    const CameraView view = camera->View();
    const ViewportPoints points(view);
    const float aspect = view.Aspect();
    for (size_t i = 0; i < mItems.size(); ++i) {
        mItems[i].inView = false;
        // The matrix columns are the scaled axes, and the longest one sizes the sphere. Half a
        // unit cube's diagonal is 0.866, rounded up to 0.87, so a scale of (1, 4, 1) gives a
        // radius of 3.48.
        const glm::mat4& world = mItems[i].world;
        // The unit cube's bounding sphere, in the viewport with its margin.
        const float radius = 0.87f * std::sqrt(std::max({glm::dot(glm::vec3(world[0]), glm::vec3(world[0])),
                                                          glm::dot(glm::vec3(world[1]), glm::vec3(world[1])),
                                                          glm::dot(glm::vec3(world[2]), glm::vec3(world[2]))}));
        const glm::vec3 centre(world[3]);
        const glm::vec3 vp = points.Of(centre);
        // The radius lets a shape that straddles a plane through: with a near plane of 0.1, a
        // centre at z = -0.5 and radius 0.87 reaches 0.37 and stays.
        if (vp.z + radius < view.nearClip || vp.z - radius > view.farClip) continue;
        // Stepping along the camera's right axis leaves the depth unchanged, so the shift in x is
        // the radius as a fraction of the viewport's width.
        const glm::vec3 edge = points.Of(centre + points.Right() * radius);
        const float margin = std::abs(edge.x - vp.x) + 1e-4f;
        // The same length is a larger fraction of the height on a wide view: at aspect 2, 0.1 of
        // the width is 0.2 of the height.
        const float marginY = margin * aspect;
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
        // The target's size replaces the screen's, so the projection takes the picture's aspect.
        view.ScreenSize(camera->targetTexture->width, camera->targetTexture->height);
        pass.viewProj = view.ProjectionMatrix() * view.ViewMatrix();
        pass.clearColour = camera->backgroundColor;
        // Command buffers take precedence over a replacement shader. A camera with neither still
        // adds a pass, with its clear colour and no items.
        if (!camera->CommandBuffers().empty()) {
            for (CommandBuffer* buffer : camera->CommandBuffers()) {
                // Has to run before Commands() is read, so that the pass gets the refilled
                // commands.
                if (buffer->refill) buffer->refill();
                for (const DrawRendererCommand& c : buffer->Commands()) {
                    const MeshRenderer* r = c.renderer;
                    // Our shapes are a single sub-mesh each.
                    if (!r || c.submesh != 0 || r->IsDestroyed() || !r->enabled() || !r->visible) continue;
                    const GameObject* o = r->gameObject();
                    if (!o || o->IsDestroyed() || !o->activeInHierarchy()) continue;
                    // The camera's culling mask is not asked here: a command names its renderer
                    // outright.
                    pass.items.push_back({r->mesh, o->layer(), o->transform()->localToWorldMatrix(), r->color});
                }
            }
        } else if (!camera->replacementShader.empty()) {
            // Every shape of ours is tagged opaque, so the replacement takes
            // all of them on the camera's layers.
            for (const RenderItem& item : mItems) {
                if (!item.source) continue; // particles are no shapes of a layer
                // The range check comes first because shifting an int by a negative count or by 32
                // and more is undefined. Layer 5 tests the mask's bit of value 32.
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
            // Particles that have shrunk to nothing or faded out would add items nobody can see.
            if (p.size <= 0.0f || p.color.a <= 0.0f) continue;
            // The scale applies first and the translation second, so the size does not stretch the
            // position.
            const glm::mat4 world = glm::scale(glm::translate(glm::mat4(1.0f), p.position), glm::vec3(p.size));
            // source is left null, which is how GatherTexturePasses tells particles from shapes.
            mItems.push_back({MeshKind::Sphere, layer, world, p.color});
        }
    }
}

} // namespace Engine
