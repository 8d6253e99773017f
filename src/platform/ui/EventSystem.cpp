/*
 * Turns pointer positions into handler calls by hit-testing the canvases and walking up from the
 * hit to an object that can take the event. A press is remembered from PointerDown to PointerUp in
 * the press, click and drag targets, which may be three different objects. Both of those run
 * PointerMove first, so hover and drag state are current before they act. Public positions are
 * top-left pixels, while stored positions and event data have y growing upwards. The path
 * functions at the end find an element, check it with the same hit test and feed its centre
 * through the same press and release.
 */
#include "platform/ui/EventSystem.h"

#include "platform/Time.h"
#include "platform/camera/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPointerLink.h"

#include <glm/geometric.hpp>

#include <vector>

namespace Engine {

namespace {

// An inactive object or a disabled component yields nothing, so FindHandler passes over it and an
// ancestor can still take the event. The result is a separate list, not a view of the object's
// components.
template <typename I>
std::vector<I*> HandlersOn(GameObject* object) {
    std::vector<I*> out;
    if (!object || !object->activeInHierarchy()) return out;
    // The handler interfaces do not derive from Component, so the enabled flag is reached by a
    // cross-cast.
    for (I* h : object->GetComponents<I>())
        if (auto* c = dynamic_cast<Component*>(h); c && c->enabled()) out.push_back(h);
    return out;
}

template <typename I>
GameObject* FindHandler(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent())
        if (!HandlersOn<I>(o).empty()) return o;
    return nullptr;
}

// Handlers may destroy or deactivate objects; each call re-reads the list.
template <typename I, typename F>
void Send(GameObject* object, F&& call) {
    for (I* h : HandlersOn<I>(object)) call(*h);
}

// Climbs from the object and puts each parent's name in front: "btn", then "Win/btn".
std::string PathOf(const GameObject* o) {
    std::string path;
    for (; o; o = o->parent()) path = path.empty() ? o->name() : o->name() + "/" + path;
    return path;
}

} // namespace

EventSystem& EventSystem::Instance() {
    static EventSystem instance;
    return instance;
}

// Flips y: on a screen 1080 high, 100 becomes 980. The flip is its own inverse, so PointerPosition
// uses the same formula to go back.
glm::vec2 EventSystem::ToUi(glm::vec2 topLeft) const {
    return {topLeft.x, static_cast<float>(Camera::ScreenSize().y) - topLeft.y};
}

glm::vec2 EventSystem::PointerPosition() const {
    return {mPosition.x, static_cast<float>(Camera::ScreenSize().y) - mPosition.y};
}

std::optional<UiHit> EventSystem::HitAt(glm::vec2 topLeft) const { return UiTree::Raycast(ToUi(topLeft)); }

void EventSystem::Track(GameObject* object) {
    if (object) UiPointerLink::EnsureOn(*object);
}

// Moves first, then presses, then releases. A frame with pressed set but held clear therefore
// gives a full down and up in one call, and a new press while one is still open ends the old one
// first.
void EventSystem::Process(const PointerFrame& frame) {
    if (mInjecting) return;
    UiTree::PrepareLayouts();
    PointerMove(frame.position);
    if (frame.pressed) {
        if (mDown) PointerUp(frame.position);
        PointerDown(frame.position);
    }
    // A release, a tap within the frame, or a release the backend lost (the
    // pointer is simply no longer held) all end the press.
    if (mDown && !frame.held) PointerUp(frame.position);
}

// The new hover is stored before the exit is sent, so an exit handler that asks for hovered() sees
// the new object. If that handler changes the hover again, or the object is forgotten meanwhile,
// the check afterwards skips the enter.
void EventSystem::SetHover(GameObject* object) {
    if (object == mHover) return;
    GameObject* old = mHover;
    mHover = object;
    mData.pointerEnter = object;
    if (old) Send<IPointerExitHandler>(old, [this](IPointerExitHandler& h) { h.OnPointerExit(mData); });
    if (object && mHover == object) {
        Track(object);
        Send<IPointerEnterHandler>(object, [this](IPointerEnterHandler& h) { h.OnPointerEnter(mData); });
    }
}

void EventSystem::PointerMove(glm::vec2 topLeft) {
    const glm::vec2 ui = ToUi(topLeft);
    mData.delta = ui - mPosition;
    mPosition = ui;
    mData.position = ui;
    const std::optional<UiHit> hit = UiTree::Raycast(ui);
    GameObject* over = nullptr;
    if (hit && hit->interactable) {
        // An object with an enter handler wins even if one with only an exit handler is nearer;
        // the second search lets exit-only controls be hovered too.
        over = FindHandler<IPointerEnterHandler>(hit->object);
        if (!over) over = FindHandler<IPointerExitHandler>(hit->object);
    }
    SetHover(over);

    if (!mDown || !mDragTarget) return;
    // Measured from the press point, not from the last move, so slow drags add up: two moves of 6
    // pixels in one direction start the drag at 12. The OnDrag that follows in the same call
    // carries only the last 6.
    if (!mDragging && glm::distance(ui, mData.pressPosition) >= kDragThreshold) {
        mDragging = true;
        mData.dragging = true;
        Send<IBeginDragHandler>(mDragTarget, [this](IBeginDragHandler& h) { h.OnBeginDrag(mData); });
        // A list taking the drag over its row: the row is let go, unclicked.
        if (mPress && mPress != mDragTarget) {
            Send<IPointerUpHandler>(mPress, [this](IPointerUpHandler& h) { h.OnPointerUp(mData); });
            mPress = nullptr;
            mClickEligible = false;
        }
    }
    if (mDragging && mData.delta != glm::vec2(0.0f))
        Send<IDragHandler>(mDragTarget, [this](IDragHandler& h) { h.OnDrag(mData); });
}

// The press counts as down even when it hits nothing, so later moves and the release still pair
// with it, just without targets.
void EventSystem::PointerDown(glm::vec2 topLeft) {
    PointerMove(topLeft);
    if (mDown) PointerUp(topLeft);
    mDown = true;
    mDragging = false;
    mData.dragging = false;
    mData.pressPosition = mPosition;
    mData.delta = glm::vec2(0.0f);
    mPress = mClickTarget = mDragTarget = nullptr;
    mClickEligible = false;
    const std::optional<UiHit> hit = UiTree::Raycast(mPosition);
    if (!hit || !hit->interactable) return; // swallowed by a blocker or a disabled group

    GameObject* down = FindHandler<IPointerDownHandler>(hit->object);
    mClickTarget = FindHandler<IPointerClickHandler>(hit->object);
    // A control that only handles clicks still becomes the pressed object and gets the up, but
    // OnPointerDown goes out only when a down handler was found.
    mPress = down ? down : mClickTarget;
    mDragTarget = FindHandler<IDragHandler>(hit->object);
    mClickEligible = mClickTarget != nullptr;
    Track(mPress);
    Track(mClickTarget);
    Track(mDragTarget);

    const float now = Time::unscaledTime();
    // The gap is measured from press to press, while mLastClick is set only by a completed click.
    // Presses at 1.0, 1.2 and 1.4 seconds on one control count 1, 2, 3 if each ends in a click; a
    // press that does not puts the next one back to 1.
    if (mClickTarget && mClickTarget == mLastClick && now - mLastClickTime < kDoubleClickSecs) ++mClickCount;
    else mClickCount = 1;
    mLastClickTime = now;
    mData.clickCount = mClickCount;
    mData.clickTime = now;
    mData.pointerPress = mPress;
    if (down) Send<IPointerDownHandler>(down, [this](IPointerDownHandler& h) { h.OnPointerDown(mData); });
}

// The press state is copied and cleared before any handler runs, so a handler that asks sees no
// press in progress. The move at the start can still begin a drag and so cancel the click.
void EventSystem::PointerUp(glm::vec2 topLeft) {
    PointerMove(topLeft);
    if (!mDown) return;
    mDown = false;
    GameObject* press = mPress;
    GameObject* clickTarget = mClickTarget;
    const bool eligible = mClickEligible;
    GameObject* drag = mDragging ? mDragTarget : nullptr;
    mPress = mClickTarget = mDragTarget = nullptr;
    mDragging = false;

    if (press) Send<IPointerUpHandler>(press, [this](IPointerUpHandler& h) { h.OnPointerUp(mData); });
    // The release comes first, then the click, when still over the control.
    bool clicked = false;
    if (eligible && clickTarget) {
        // Tested again after the up handlers, which may have moved or hidden the control.
        const std::optional<UiHit> hit = UiTree::Raycast(mPosition);
        if (hit && hit->interactable && FindHandler<IPointerClickHandler>(hit->object) == clickTarget) {
            clicked = true;
            // Set before the click is sent, so a Forget during the handler can still clear it.
            mLastClick = clickTarget;
            Send<IPointerClickHandler>(clickTarget, [this](IPointerClickHandler& h) { h.OnPointerClick(mData); });
        }
    }
    if (!clicked) mLastClick = nullptr;
    if (drag) {
        // Stays true through the up and click above, so those handlers can tell that a drag took
        // place.
        mData.dragging = false;
        Send<IEndDragHandler>(drag, [this](IEndDragHandler& h) { h.OnEndDrag(mData); });
    }
    mData.pointerPress = nullptr;
}

// The scene's own lookup wins. Otherwise "Win_X/BG/btnYes" is split into "Win_X", matched against
// every object's name, and "BG/btnYes", looked up below each match.
GameObject* EventSystem::FindPath(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    Scene& scene = Scene::Current();
    if (GameObject* o = scene.Find(path)) return o;
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Kept across all roots and used only when none of them holds an active match.
    GameObject* inactiveMatch = nullptr;
    for (int i = 0; i < scene.rootCount(); ++i) {
        GameObject* found = nullptr;
        // Prefer an active match, so a live window wins over a hidden twin.
        scene.GetRoot(i)->ForEachInTree([&](GameObject& o) {
            if (found || o.name() != first) return;
            GameObject* target = rest.empty() ? &o : o.Find(rest);
            if (!target) return;
            if (target->activeInHierarchy()) found = target;
            else if (!inactiveMatch) inactiveMatch = target;
        });
        if (found) return found;
    }
    return inactiveMatch;
}

glm::vec2 EventSystem::CentreOf(const GameObject& object) {
    const glm::vec2 c = RectTransform::FrameOf(object).ScreenRect().Center();
    return {c.x, static_cast<float>(Camera::ScreenSize().y) - c.y};
}

// The object is filled in once found, even when a later check fails.
UiPathResult EventSystem::Reachable(std::string_view path) {
    UiPathResult r;
    GameObject* object = FindPath(path);
    if (!object) {
        r.error = "no object " + std::string(path);
        return r;
    }
    r.object = object;
    if (!object->activeInHierarchy()) {
        r.error = std::string(path) + " is not active";
        return r;
    }
    UiTree::PrepareLayouts();
    const std::optional<UiHit> hit = UiTree::Raycast(ToUi(CentreOf(*object)));
    if (!hit) {
        r.error = std::string(path) + " is not under the pointer at its centre";
        return r;
    }
    // A hit on a child, such as a button's label, counts as the element. So does a hit elsewhere
    // that leads to the same handler, as when the path names the label but the button's background
    // is hit.
    const bool inside = hit->object == object || hit->object->IsDescendantOf(object);
    GameObject* handler = FindHandler<IPointerClickHandler>(hit->object);
    if (!handler) handler = FindHandler<IPointerDownHandler>(hit->object);
    GameObject* own = FindHandler<IPointerClickHandler>(object);
    if (!own) own = FindHandler<IPointerDownHandler>(object);
    if (!inside && !(handler && handler == own)) {
        r.error = std::string(path) + " is covered by " + PathOf(hit->object);
        return r;
    }
    if (!hit->interactable) {
        r.error = std::string(path) + " does not take input";
        return r;
    }
    r.ok = true;
    return r;
}

UiPathResult EventSystem::ClickPath(std::string_view path) {
    UiPathResult r = Reachable(path);
    if (!r.ok) return r;
    const glm::vec2 at = CentreOf(*r.object);
    // Restored afterwards, so a click made during a longer injection does not end it.
    const bool wasInjecting = mInjecting;
    mInjecting = true;
    PointerDown(at);
    PointerUp(at);
    mInjecting = wasInjecting;
    return r;
}

// An unreachable element leaves the injection state as it was.
UiPathResult EventSystem::PressPath(std::string_view path) {
    UiPathResult r = Reachable(path);
    if (!r.ok) return r;
    mInjecting = true;
    PointerDown(CentreOf(*r.object));
    return r;
}

// Returns whether a press was open; injection ends either way.
bool EventSystem::ReleasePointer() {
    const bool wasDown = mDown;
    if (mDown) PointerUp(PointerPosition());
    mInjecting = false;
    return wasDown;
}

// Compares addresses only and never reads the object. The pointer stays down, so the eventual
// release still closes the press.
void EventSystem::Forget(const GameObject* object) {
    if (mHover == object) mHover = nullptr;
    if (mPress == object) mPress = nullptr;
    if (mClickTarget == object) mClickTarget = nullptr;
    if (mDragTarget == object) mDragTarget = nullptr;
    if (mLastClick == object) mLastClick = nullptr;
    if (mData.pointerPress == object) mData.pointerPress = nullptr;
    if (mData.pointerEnter == object) mData.pointerEnter = nullptr;
}

// An open press or hover is dropped without up, exit or end-drag events.
void EventSystem::Reset() { *this = EventSystem(); }

} // namespace Engine
