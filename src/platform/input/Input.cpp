/*
 * Holds the pointer, scroll and key state that a frame reads, fed by event methods such as
 * PointerDown and KeyDown. Held state lasts until a release, while pressed and released edges last
 * until BeginFrame, which therefore has to run before the new frame's events are fed in. A second,
 * injected pointer hides the real one while it is active; its edges are timed by the frame counter
 * and not by BeginFrame.
 */
#include "platform/input/Input.h"

#include "platform/Time.h"

#include <array>

namespace Engine {

namespace {

// Indexed by the enum's numeric value, so the order must match Key exactly; a key added in the
// middle of the enum needs its name at the same place here.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames = {
    "Unknown",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Space", "Return", "Escape", "Backspace", "Tab", "Delete",
    "Left", "Right", "Up", "Down", "PageUp", "PageDown", "Home", "End",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Minus", "Equals", "Backquote", "LeftShift", "RightShift", "LeftCtrl", "RightCtrl",
};

size_t Index(Key key) { return static_cast<size_t>(key); }

// Guards each bitset access, since test and set throw on an index out of range.
bool Valid(Key key) { return key != Key::Unknown && Index(key) < static_cast<size_t>(Key::Count); }

} // namespace

std::string_view KeyName(Key key) {
    return Index(key) < kKeyNames.size() ? kKeyNames[Index(key)] : kKeyNames[0];
}

Key KeyFromName(std::string_view name) {
    for (size_t i = 1; i < kKeyNames.size(); ++i) {
        if (kKeyNames[i] == name) return static_cast<Key>(i);
    }
    return Key::Unknown;
}

Input& Input::Instance() {
    static Input instance;
    return instance;
}

bool Input::KeyPressed(Key key) const { return Valid(key) && mKeysPressed.test(Index(key)); }

bool Input::KeyHeld(Key key) const { return Valid(key) && mKeysHeld.test(Index(key)); }

bool Input::IsInjected() const {
    // A released injection made in frame 10 still covers frames 10 and 11, and the real pointer is
    // back in frame 12. A held one stays until another injection releases it.
    return mInjected && (mInjected->held || Time::frameCount() <= mInjected->frame + 1);
}

// Edges show in the frame after the injection, for that one frame only, so code that already ran
// in the injecting frame does not miss them.
bool Input::InjectedEdgeFrame() const { return mInjected && Time::frameCount() == mInjected->frame + 1; }

glm::vec2 Input::PointerPosition() const { return IsInjected() ? mInjected->position : mPointerPosition; }

bool Input::PointerPressed() const {
    if (IsInjected()) return mInjected->pressed && InjectedEdgeFrame();
    return mPointerPressed;
}

bool Input::PointerHeld() const { return IsInjected() ? mInjected->held : mPointerHeld; }

bool Input::PointerReleased() const {
    if (IsInjected()) return mInjected->released && InjectedEdgeFrame();
    return mPointerReleased;
}

void Input::InjectPointer(glm::vec2 position, bool held) {
    // Only an injected hold counts; a real button being down does not suppress the injected press.
    const bool wasHeld = IsInjected() && mInjected->held;
    Injected next;
    next.position = position;
    next.held = held;
    // An edge not yet seen by a frame stays: a press and a move injected
    // before the same frame still make a press.
    const bool pending = mInjected && Time::frameCount() == mInjected->frame;
    next.pressed = (held && !wasHeld) || (pending && mInjected->pressed);
    // A press and a release both injected in frame 10 keep both edges, so frame 11 sees a full
    // click although held is already false.
    next.released = (!held && wasHeld) || (pending && mInjected->released);
    next.frame = Time::frameCount();
    mInjected = next;
}

void Input::BeginFrame() {
    mPointerPressed = false;
    mPointerReleased = false;
    mScrollDelta = glm::vec2(0.0f);
    // Only the edges are cleared; mKeysHeld stays, so a key kept down still reads as held.
    mKeysPressed.reset();
}

void Input::PointerDown(glm::vec2 position) {
    mPointerPosition = position;
    // A second down without an up in between (a lost release) is not a new press.
    if (!mPointerHeld) mPointerPressed = true;
    mPointerHeld = true;
}

void Input::PointerMove(glm::vec2 position) { mPointerPosition = position; }

void Input::PointerUp(glm::vec2 position) {
    mPointerPosition = position;
    if (mPointerHeld) mPointerReleased = true;
    mPointerHeld = false;
}

// Adds up, so several wheel events in one frame are not lost.
void Input::Scroll(glm::vec2 delta) { mScrollDelta += delta; }

void Input::KeyDown(Key key) {
    if (!Valid(key)) return;
    // Auto-repeat sends downs while held; only the first counts as a press.
    if (!mKeysHeld.test(Index(key))) mKeysPressed.set(Index(key));
    mKeysHeld.set(Index(key));
}

void Input::KeyUp(Key key) {
    if (!Valid(key)) return;
    mKeysHeld.reset(Index(key));
}

void Input::ReleaseAll() {
    // Ends a drag with a normal release edge, so code waiting for PointerReleased still gets it.
    // The injected pointer is left alone.
    if (mPointerHeld) mPointerReleased = true;
    mPointerHeld = false;
    mKeysHeld.reset();
}

void Input::Reset() { *this = Input(); }

} // namespace Engine
