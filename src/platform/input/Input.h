#pragma once

#include <glm/vec2.hpp>

#include <bitset>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

// Keys the game and its developer tools react to. Anything else arrives as
// Unknown and is ignored.
enum class Key : uint8_t {
    Unknown = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Space, Return, Escape, Backspace, Tab, Delete,
    Left, Right, Up, Down, PageUp, PageDown, Home, End,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Minus, Equals, Backquote, LeftShift, RightShift, LeftCtrl, RightCtrl,
    Count
};

// Name used in logs and automation commands ("F11", "Space"); "Unknown" for
// anything out of range.
std::string_view KeyName(Key key);
// Reverse of KeyName, exact match; Key::Unknown when there is none.
Key KeyFromName(std::string_view name);

// The first pointer (mouse or first finger) and the keyboard as seen by this
// frame. Positions are in pixels of the drawn surface, origin at the top left,
// y growing downwards; ScreenSize() is the size of that space.
//
// Writers (the backend's event pump, the automation driver) report raw
// transitions as they happen; BeginFrame() at the start of every frame clears
// the edges of the previous one. A press and a release within one frame are
// both reported, so a quick tap is never lost.
class Input {
public:
    static Input& Instance();

    glm::vec2 PointerPosition() const;
    bool PointerPressed() const;
    bool PointerHeld() const;
    bool PointerReleased() const;
    // Wheel or two-finger scroll this frame; positive y scrolls up.
    glm::vec2 ScrollDelta() const { return mScrollDelta; }
    bool KeyPressed(Key key) const;
    bool KeyHeld(Key key) const;
    glm::vec2 ScreenSize() const { return mScreenSize; }

    void BeginFrame();
    void PointerDown(glm::vec2 position);
    void PointerMove(glm::vec2 position);
    void PointerUp(glm::vec2 position);
    void Scroll(glm::vec2 delta);
    void KeyDown(Key key);
    void KeyUp(Key key);
    void SetScreenSize(glm::vec2 size) { mScreenSize = size; }
    // Automation's pointer, which stands in for the device's from now until
    // the frame after it is let go. A press or a release shows as an edge in
    // the next frame only, whichever loop runs it (the headless one never
    // calls BeginFrame).
    void InjectPointer(glm::vec2 position, bool held);
    bool IsInjected() const;
    // Drops every held key and the pointer, e.g. when the window loses focus
    // and the matching releases will never arrive.
    void ReleaseAll();
    void Reset();

private:
    static constexpr size_t kKeyCount = static_cast<size_t>(Key::Count);

    glm::vec2 mPointerPosition{0.0f};
    glm::vec2 mScrollDelta{0.0f};
    glm::vec2 mScreenSize{0.0f};
    bool mPointerPressed = false;
    bool mPointerHeld = false;
    bool mPointerReleased = false;
    std::bitset<kKeyCount> mKeysHeld;
    std::bitset<kKeyCount> mKeysPressed;

    struct Injected {
        glm::vec2 position{0.0f};
        bool held = false;
        bool pressed = false;
        bool released = false;
        int64_t frame = 0; // the frame count when injected
    };
    std::optional<Injected> mInjected;
    bool InjectedEdgeFrame() const;
};

} // namespace Engine
