/*
 * Walks the root canvases depth first, passing frame, opacity, input flags and clip from parent to
 * child by value. Drawing and hit-testing share RootState, Parts and Enter and visit objects in
 * the same order, so a rule changed in those applies to both. Drawing appends commands as it goes,
 * while hit-testing lets each later hit replace the earlier one. Layouts are a separate pass that
 * has to run before drawing.
 */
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
#include <typeinfo>

namespace Engine {

namespace {

// The interface components of one object, found in one pass: the walks run
// every frame over every element, so one scan beats a lookup per type.
struct Parts {
    const RectTransform* rect = nullptr;
    const CanvasGroup* group = nullptr;
    const RectMask* mask = nullptr;
    // Graphics past the fourth on one object are left out of both drawing and hit-testing.
    static constexpr int kMaxGraphics = 4;
    Graphic* graphics[kMaxGraphics] = {};
    int graphicCount = 0;

    explicit Parts(const GameObject& object) {
        const int n = object.componentCount();
        for (int i = 1; i < n; ++i) { // 0 is the transform
            Component* c = object.GetComponentAt(i);
            if (!c || c->IsDestroyed()) continue;
            // The exact type is compared, so a class derived from one of these three would not be
            // recognised. Graphics have many subclasses and need the slower dynamic_cast, which is
            // why it comes last.
            const std::type_info& t = typeid(*c);
            if (t == typeid(RectTransform)) rect = static_cast<const RectTransform*>(c);
            else if (t == typeid(CanvasGroup)) group = static_cast<const CanvasGroup*>(c);
            else if (t == typeid(RectMask)) mask = static_cast<const RectMask*>(c);
            else if (auto* g = dynamic_cast<Graphic*>(c); g && graphicCount < kMaxGraphics) graphics[graphicCount++] = g;
        }
        // A disabled mask or group counts as absent, so later code only tests the pointer.
        // Graphics are kept even when disabled, and the walks check enabled themselves.
        if (mask && !mask->enabled()) mask = nullptr;
        if (group && !group->enabled()) group = nullptr;
    }
};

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
void Enter(const Parts& parts, const WalkState& parent, WalkState& out) {
    // Starts from the parent's state, so an object without a rectangle, group or mask passes it on
    // unchanged.
    out = parent;
    if (parts.rect) out.frame = RectTransform::ChildFrame(parent.frame, *parts.rect);
    if (const CanvasGroup* g = parts.group) {
        // The reset comes before the group's own values are applied, so those still count: alpha
        // 0.5 under a parent at 0.5 gives 0.25, but 0.5 when parent groups are ignored.
        if (g->ignoreParentGroups) {
            out.alpha = 1.0f;
            out.blocksRaycasts = out.interactable = true;
        }
        out.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
        out.blocksRaycasts = out.blocksRaycasts && g->blocksRaycasts;
        out.interactable = out.interactable && g->interactable;
    }
    if (parts.mask) {
        // Uses the frame computed above, so the order matters. Nested masks can only shrink the
        // clip: x from 0 to 100 inside 50 to 150 leaves 50 to 100.
        const UiRect r = out.frame.ScreenRect();
        out.clip = out.clipped ? out.clip.Intersect(r) : r;
        out.clipped = true;
    }
}

// The root does not go through Enter, so its group effect and mask are set up here. False means
// the canvas has no frame, and callers then skip its tree.
bool RootState(const Canvas& canvas, WalkState& out) {
    if (!canvas.RootFrame(out.frame)) return false;
    const CanvasGroup::Effect e = CanvasGroup::EffectOn(*canvas.gameObject());
    out.alpha = e.alpha;
    out.blocksRaycasts = e.blocksRaycasts;
    out.interactable = e.interactable;
    if (Parts(*canvas.gameObject()).mask) {
        out.clip = out.frame.ScreenRect();
        out.clipped = true;
    }
    return true;
}

void DrawTree(const GameObject& object, const Parts& parts, const WalkState& s, UiDrawList& list, float screenH) {
    const bool masks = parts.mask != nullptr;
    if (masks) {
        UiDrawCmd push;
        push.kind = UiDrawKind::PushClip;
        // The clip pushed is already intersected with the outer masks, so it holds without
        // reference to the earlier ones.
        push.rect = UiDrawList::ToTopLeft(s.clip, screenH);
        push.source = &object;
        list.Add(std::move(push));
    }
    // An element clipped away entirely draws nothing, but its subtree may
    // still be (rows of a list extend past their own parent), so keep going.
    const bool hidden = s.clipped && (s.clip.w <= 0.0f || s.clip.h <= 0.0f);
    if (!hidden && s.alpha > 0.0f) {
        const UiDrawContext ctx{s.frame, s.alpha, screenH};
        for (int i = 0; i < parts.graphicCount; ++i)
            if (parts.graphics[i]->enabled()) parts.graphics[i]->Emit(list, ctx);
    }
    if (s.alpha > 0.0f) {
        for (int i = 0; i < object.childCount(); ++i) {
            const GameObject* child = object.GetChild(i);
            if (!child->activeSelf()) continue;
            const Parts cp(*child);
            WalkState cs;
            Enter(cp, s, cs);
            DrawTree(*child, cp, cs, list, screenH);
        }
    }
    // Uses the same condition as the push and comes after the children, so the pair stays balanced
    // even when nothing was drawn between them.
    if (masks) {
        UiDrawCmd pop;
        pop.kind = UiDrawKind::PopClip;
        pop.source = &object;
        list.Add(std::move(pop));
    }
}

void HitTree(GameObject& object, const Parts& parts, const WalkState& s, glm::vec2 p, std::optional<UiHit>& best) {
    if (!s.blocksRaycasts) return;
    // The clip and the rectangle are both in bottom-left space, like the point, so nothing is
    // flipped here.
    if (parts.graphicCount > 0 && (!s.clipped || s.clip.Contains(p)) && s.frame.ScreenRect().Contains(p)) {
        for (int i = 0; i < parts.graphicCount; ++i) {
            Graphic* g = parts.graphics[i];
            // Overwriting keeps the last match in drawing order, which is the one on top. A hit
            // that is not interactable is still recorded, so it covers what lies below.
            if (g->enabled() && g->raycastTarget) best = UiHit{&object, g, s.interactable};
        }
    }
    // Children are tested even when the point misses this object, since they may extend past it;
    // only a mask's clip limits them.
    for (int i = 0; i < object.childCount(); ++i) {
        GameObject* child = object.GetChild(i);
        if (!child->activeSelf()) continue;
        const Parts cp(*child);
        WalkState cs;
        Enter(cp, s, cs);
        HitTree(*child, cp, cs, p, best);
    }
}

void LayoutTree(GameObject& object) {
    if (!object.activeSelf()) return;
    // Children come first, so that a group arranges children whose own layouts are already done.
    for (int i = 0; i < object.childCount(); ++i) LayoutTree(*object.GetChild(i));
    if (LayoutGroup* g = object.GetComponent<LayoutGroup>(); g && g->enabled()) g->Apply();
}

} // namespace

void UiTree::PrepareLayouts() {
    for (Canvas* c : Canvas::RootCanvases()) LayoutTree(*c->gameObject());
}

void UiTree::Draw(UiDrawList& list) {
    // Read once per walk, because each command's rectangle is flipped against the same screen
    // height.
    const float screenH = static_cast<float>(Camera::ScreenSize().y);
    for (Canvas* c : Canvas::RootCanvases()) {
        WalkState s;
        if (RootState(*c, s)) DrawTree(*c->gameObject(), Parts(*c->gameObject()), s, list, screenH);
    }
}

// Applies no layouts itself, so it tests the rectangles as they stand. The result is shared across
// canvases, letting a later one replace an earlier hit, and stays empty when nothing catches the
// point.
std::optional<UiHit> UiTree::Raycast(glm::vec2 point) {
    std::optional<UiHit> best;
    for (Canvas* c : Canvas::RootCanvases()) {
        WalkState s;
        if (RootState(*c, s)) HitTree(*c->gameObject(), Parts(*c->gameObject()), s, point, best);
    }
    return best;
}

} // namespace Engine
