#pragma once

#include "framework/core/Event.h"
#include "platform/routine/Routine.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/ISubmitHandler.h"
#include "platform/ui/Selectable.h"

#include <functional>

namespace Engine {
class RectTransform;
}

namespace Tallow {

class ButtonClickedEvent : public Event<> {};
class ButtonLongPressEvent : public Event<> {};

// The game's push button: shrinks while pressed, turns a held press into a
// long press with repeat ticks, and can take double clicks instead of single
// ones. Press times follow game time (the time scale); the shrink advances by
// the fixed step once per frame, so it lasts the same number of frames at any
// frame rate.
class KyButton : public Engine::Selectable, public Engine::IPointerClickHandler, public Engine::ISubmitHandler {
public:
    ButtonClickedEvent m_OnClick;
    ButtonLongPressEvent m_onLongPress;
    float mLongPresssInterval = 0.1f;
    ButtonLongPressEvent m_onLongPressTick;
    bool mEnableDoubleClick = false;
    ButtonClickedEvent m_onDoubleClick;
    bool my_isStartPress = false;
    float my_curPointDownTime = 0.0f;
    float my_longPressTime = 0.6f;
    bool my_longPressTrigger = false;
    float mLongProcessInvokeTime = 0.0f;
    float _downScale = 0.9f;
    float _downDuration = 0.2f;
    float _upDuration = 0.15f;
    Engine::RectTransform* _rectTransform = nullptr;

    ButtonClickedEvent& onClick() { return m_OnClick; }
    // Heard on every click a usable button takes (the game binds its click
    // sound, which follows its sound setting); empty for none.
    static void SetClickFeedback(std::function<void()> feedback) { sClickFeedback = std::move(feedback); }
    void onClick(const ButtonClickedEvent& e) { m_OnClick = e; }
    ButtonLongPressEvent& onLongPress() { return m_onLongPress; }
    void onLongPress(const ButtonLongPressEvent& e) { m_onLongPress = e; }
    ButtonLongPressEvent& onLongPressTick() { return m_onLongPressTick; }
    void onLongPressTick(const ButtonLongPressEvent& e) { m_onLongPressTick = e; }
    ButtonClickedEvent& OnDoubleClick() { return m_onDoubleClick; }
    void OnDoubleClick(const ButtonClickedEvent& e) { m_onDoubleClick = e; }
    // The button's layout transform, looked up on first use (added when the
    // object has none).
    class Engine::RectTransform* RectTransform();

    void Press();

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnSubmit() override;
    void OnDisable() override;
    void Update() override;

private:
    static inline std::function<void()> sClickFeedback;
    bool Usable() const { return IsActive() && IsInteractable(); }
    void ReleaseScale();
    Engine::Routine ScaleRoutine(float begin, float end, float duration);
    Engine::Routine SubmitFlash();
};

} // namespace Tallow
