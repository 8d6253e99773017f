#include "platform/ui/UiTree.h"

#include "platform/camera/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawList.h"

#include <algorithm>

namespace Engine {

namespace {

struct WalkState {
    UiFrame frame;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool clipped = false;
    UiRect clip;
};

// The state of one object given its parent's; false when the object is not
// shown (inactive).
bool Enter(const GameObject& object, const WalkState& parent, WalkState& out) {
    if (!object.activeSelf()) return false;
    out = parent;
    if (const RectTransform* rt = object.GetComponent<RectTransform>()) out.frame = RectTransform::ChildFrame(parent.frame, *rt);
    if (const CanvasGroup* g = object.GetComponent<CanvasGroup>(); g && g->enabled()) {
        if (g->ignoreParentGroups) {
            out.alpha = 1.0f;
            out.blocksRaycasts = out.interactable = true;
        }
        out.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
        out.blocksRaycasts = out.blocksRaycasts && g->blocksRaycasts;
        out.interactable = out.interactable && g->interactable;
    }
    if (const RectMask* m = object.GetComponent<RectMask>(); m && m->enabled()) {
        const UiRect r = out.frame.ScreenRect();
        out.clip = out.clipped ? out.clip.Intersect(r) : r;
        out.clipped = true;
    }
    return true;
}

bool RootState(const Canvas& canvas, WalkState& out) {
    if (!canvas.RootFrame(out.frame)) return false;
    const CanvasGroup::Effect e = CanvasGroup::EffectOn(*canvas.gameObject());
    out.alpha = e.alpha;
    out.blocksRaycasts = e.blocksRaycasts;
    out.interactable = e.interactable;
    if (const RectMask* m = canvas.gameObject()->GetComponent<RectMask>(); m && m->enabled()) {
        out.clip = out.frame.ScreenRect();
        out.clipped = true;
    }
    return true;
}

void DrawTree(const GameObject& object, const WalkState& s, UiDrawList& list, float screenH) {
    const bool masks = object.GetComponent<RectMask>() && object.GetComponent<RectMask>()->enabled();
    if (masks) {
        UiDrawCmd push;
        push.kind = UiDrawKind::PushClip;
        push.rect = UiDrawList::ToTopLeft(s.clip, screenH);
        push.source = &object;
        list.Add(std::move(push));
    }
    // An element clipped away entirely draws nothing, but its subtree may
    // still be (rows of a list extend past their own parent), so keep going.
    const bool hidden = s.clipped && (s.clip.w <= 0.0f || s.clip.h <= 0.0f);
    if (!hidden && s.alpha > 0.0f) {
        const UiDrawContext ctx{s.frame, s.alpha, screenH};
        for (const Graphic* g : object.GetComponents<Graphic>())
            if (g->enabled()) g->Emit(list, ctx);
    }
    if (s.alpha > 0.0f) {
        for (int i = 0; i < object.childCount(); ++i) {
            const GameObject* child = object.GetChild(i);
            WalkState cs;
            if (Enter(*child, s, cs)) DrawTree(*child, cs, list, screenH);
        }
    }
    if (masks) {
        UiDrawCmd pop;
        pop.kind = UiDrawKind::PopClip;
        pop.source = &object;
        list.Add(std::move(pop));
    }
}

void HitTree(GameObject& object, const WalkState& s, glm::vec2 p, std::optional<UiHit>& best) {
    if (!s.blocksRaycasts) return;
    if (!s.clipped || s.clip.Contains(p)) {
        for (Graphic* g : object.GetComponents<Graphic>()) {
            if (!g->enabled() || !g->raycastTarget) continue;
            if (s.frame.ScreenRect().Contains(p)) best = UiHit{&object, g, s.interactable};
        }
    }
    for (int i = 0; i < object.childCount(); ++i) {
        GameObject* child = object.GetChild(i);
        WalkState cs;
        if (Enter(*child, s, cs)) HitTree(*child, cs, p, best);
    }
}

void LayoutTree(GameObject& object) {
    if (!object.activeSelf()) return;
    for (int i = 0; i < object.childCount(); ++i) LayoutTree(*object.GetChild(i));
    if (LayoutGroup* g = object.GetComponent<LayoutGroup>(); g && g->enabled()) g->Apply();
}

} // namespace

void UiTree::PrepareLayouts() {
    for (Canvas* c : Canvas::RootCanvases()) LayoutTree(*c->gameObject());
}

void UiTree::Draw(UiDrawList& list) {
    const float screenH = static_cast<float>(Camera::ScreenSize().y);
    for (Canvas* c : Canvas::RootCanvases()) {
        WalkState s;
        if (RootState(*c, s)) DrawTree(*c->gameObject(), s, list, screenH);
    }
}

std::optional<UiHit> UiTree::Raycast(glm::vec2 point) {
    std::optional<UiHit> best;
    for (Canvas* c : Canvas::RootCanvases()) {
        WalkState s;
        if (RootState(*c, s)) HitTree(*c->gameObject(), s, point, best);
    }
    return best;
}

} // namespace Engine
