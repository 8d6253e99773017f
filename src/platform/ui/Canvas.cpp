#include "platform/ui/Canvas.h"

#include "platform/camera/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Never freed: canvases of a scene torn down at process exit still check out.
std::vector<Canvas*>& Enabled() {
    static auto* canvases = new std::vector<Canvas*>();
    return *canvases;
}

long long sEnableCounter = 0;

} // namespace

float Canvas::ScaleFor(glm::ivec2 screen, glm::vec2 reference, CanvasScaleMode mode, float match) {
    if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0 || screen.y <= 0) return 1.0f;
    const float w = static_cast<float>(screen.x) / reference.x;
    const float h = static_cast<float>(screen.y) / reference.y;
    if (mode == CanvasScaleMode::Expand) return std::min(w, h);
    const float m = std::clamp(match, 0.0f, 1.0f);
    // Blending in log space keeps a half-and-half match symmetric.
    const float lw = std::log2(w), lh = std::log2(h);
    return std::exp2(lw + (lh - lw) * m);
}

float Canvas::ScaleFactor() const {
    return ScaleFor(Camera::ScreenSize(), referenceResolution, scaleMode, matchWidthOrHeight);
}

bool Canvas::RootFrame(UiFrame& out) const {
    const float f = ScaleFactor();
    if (renderMode == CanvasRenderMode::ScreenSpaceOverlay) {
        const glm::vec2 screen(Camera::ScreenSize());
        const glm::vec2 size = screen / f;
        out.local = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
        out.space = {screen * 0.5f, glm::vec2(f)};
        return true;
    }
    const Camera* cam = worldCamera ? worldCamera : Camera::main();
    if (!cam) return false;
    const GameObject* followed = target ? target : gameObject();
    const glm::vec3 p = cam->WorldToScreenPoint(followed->transform()->position() + worldOffset);
    if (p.z <= 0.0f) return false;
    const RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    const glm::vec2 size = rt ? rt->sizeDelta : glm::vec2(0.0f);
    const glm::vec2 pivot = rt ? rt->pivot : glm::vec2(0.5f);
    const glm::vec3 s = transform()->localScale();
    out.local = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    out.space = {glm::vec2(p.x, p.y), glm::vec2(f * s.x, f * s.y)};
    return true;
}

bool Canvas::IsRoot() const {
    const GameObject* parent = gameObject()->parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : Enabled())
        if (c->IsRoot()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        return a->mEnableOrder < b->mEnableOrder;
    });
    return out;
}

void Canvas::OnEnable() {
    mEnableOrder = ++sEnableCounter;
    Enabled().push_back(this);
    SyncTransform();
}

void Canvas::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Canvas::LateUpdate() { SyncTransform(); }

// An overlay canvas keeps its transform at the screen centre with its scale
// factor, so that the world position of an element anchored at the centre is
// its screen pixel: effects placed at a converted world point land on it.
void Canvas::SyncTransform() {
    if (renderMode != CanvasRenderMode::ScreenSpaceOverlay || !IsRoot()) return;
    const glm::vec2 screen(Camera::ScreenSize());
    const float f = ScaleFactor();
    transform()->localPosition(glm::vec3(screen * 0.5f, 0.0f));
    transform()->localScale(glm::vec3(f, f, 1.0f));
}

} // namespace Engine
