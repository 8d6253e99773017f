#pragma once

#include "platform/ui/PointerEventData.h"
#include "platform/ui/PointerFrame.h"
#include "platform/ui/UiTree.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class GameObject;

// The outcome of acting on an interface element by path.
struct UiPathResult {
    bool ok = false;
    std::string error; // "no object PATH", "PATH is covered by OTHER", ...
    GameObject* object = nullptr;
};

// Routes the pointer to interface components. Each frame the loop hands it
// the backend's pointer; it hit-tests the canvases and sends, through the
// handler interfaces: enter and exit as the topmost control under the pointer
// changes (a held press that slides off its control gets the exit: the
// "leave"), down on press, up on release to the control that took the press,
// then click with a click count when the release is over that same control
// (consecutive clicks within kDoubleClickSecs of real time count up), and
// begin-drag / drag / end-drag once a held pointer has moved kDragThreshold
// pixels. A drag taken by a control other than the pressed one (a list
// around its rows) cancels the press: the row gets its up, but no click.
//
// Events go to the nearest object at or above the hit that implements the
// interface; a hit under a non-interactable canvas group is swallowed.
//
// Automation drives the same routing: it takes the pointer over while it
// holds it, so the backend's idle pointer cannot release an injected press.
class EventSystem {
public:
    static constexpr float kDoubleClickSecs = 0.3f;
    static constexpr float kDragThreshold = 10.0f; // pixels

    static EventSystem& Instance();

    // Once per frame, before the scene's update.
    void Process(const PointerFrame& frame);

    // Immediate pointer actions, positions in top-left screen pixels.
    void PointerDown(glm::vec2 topLeft);
    void PointerMove(glm::vec2 topLeft);
    void PointerUp(glm::vec2 topLeft);

    // While injecting, Process ignores the backend's pointer.
    void BeginInjection() { mInjecting = true; }
    void EndInjection() { mInjecting = false; }
    bool IsInjecting() const { return mInjecting; }

    // An object by path: a full scene path ("UIRoot/normalCanvas/Win_X/btn")
    // or one starting at any object's name ("Win_X/BG/btnYes").
    static GameObject* FindPath(std::string_view path);
    // The screen point (top-left pixels) at the centre of the object's rect.
    static glm::vec2 CentreOf(const GameObject& object);
    // Checks that the element is shown and is what a player would touch at
    // its centre (not covered, not blocked), as ClickPath does.
    UiPathResult Reachable(std::string_view path);
    // Press and release at the element's centre, if reachable.
    UiPathResult ClickPath(std::string_view path);
    // Press and hold (injection stays on until ReleasePointer).
    UiPathResult PressPath(std::string_view path);
    // Releases an injected press where the pointer is and ends injection.
    bool ReleasePointer();

    std::optional<UiHit> HitAt(glm::vec2 topLeft) const;
    GameObject* pressed() const { return mPress; }
    GameObject* hovered() const { return mHover; }
    bool IsPointerDown() const { return mDown; }
    glm::vec2 PointerPosition() const; // top-left pixels

    // Drops a destroyed object from the pointer's memory.
    void Forget(const GameObject* object);
    // Back to a fresh state (tests, a new scene).
    void Reset();

private:
    glm::vec2 ToUi(glm::vec2 topLeft) const;
    void SetHover(GameObject* object);
    void Track(GameObject* object);

    bool mInjecting = false;
    bool mDown = false;
    bool mDragging = false;
    bool mClickEligible = false;
    glm::vec2 mPosition{0.0f}; // interface space
    GameObject* mHover = nullptr;
    GameObject* mPress = nullptr; // took the down (or the click)
    GameObject* mClickTarget = nullptr;
    GameObject* mDragTarget = nullptr;
    GameObject* mLastClick = nullptr;
    float mLastClickTime = -1.0f;
    int mClickCount = 0;
    PointerEventData mData;
};

} // namespace Engine
