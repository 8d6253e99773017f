/*
 * Turns pointer and submit input into click, double-click, long-press and repeat-tick events, and
 * scales the button on press and release. OnPointerDown records the time and arms the press;
 * Update then watches the hold, raises the long press and keeps ticking until release or the
 * pointer leaving clears both flags.
 */
#include "framework/ui/KyButton.h"

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Tallow {

Engine::RectTransform* KyButton::RectTransform() {
    if (!_rectTransform) _rectTransform = gameObject()->GetComponent<Engine::RectTransform>();
    if (!_rectTransform) _rectTransform = gameObject()->AddComponent<Engine::RectTransform>();
    return _rectTransform;
}

// Raises the click event even in double-click mode, and without the click feedback.
void KyButton::Press() {
    Engine::Log::Info("OnPress");
    if (Usable()) m_OnClick.Invoke();
}

void KyButton::Update() {
    Selectable::Update();
    // Nothing to time without a press: spares the canvas-group walk that
    // Usable takes, for every button every frame.
    if (!my_isStartPress && !my_longPressTrigger) return;
    if (!Usable()) return;
    const float now = Engine::Time::time();
    // A press at 2.0 with my_longPressTime 0.6 fires in the first frame after 2.6. Swapping the
    // two flags then keeps it to one long press per hold.
    if (my_isStartPress && !my_longPressTrigger && now > my_curPointDownTime + my_longPressTime) {
        my_longPressTrigger = true;
        my_isStartPress = false;
        m_onLongPress.Invoke();
    }
    // Zero means no tick yet, so the first one comes in the same frame as the long press. Later
    // ones count from the last actual tick: after 2.61 with interval 0.1, the next comes at about
    // 2.71, and a slow frame gives one tick, not several.
    if (my_longPressTrigger && (mLongProcessInvokeTime == 0.0f || now >= mLongProcessInvokeTime + mLongPresssInterval)) {
        mLongProcessInvokeTime = now;
        m_onLongPressTick.Invoke();
    }
}

void KyButton::OnPointerDown(Engine::PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    my_curPointDownTime = Engine::Time::time();
    mLongProcessInvokeTime = 0.0f;
    my_longPressTrigger = false;
    my_isStartPress = true;
    if (Usable()) {
        // Stops a scale routine still running, since two at once would both write the scale.
        StopAllRoutines();
        StartRoutine(ScaleRoutine(1.0f, _downScale, _downDuration));
    }
}

void KyButton::ReleaseScale() {
    my_isStartPress = false;
    my_longPressTrigger = false;
    if (Usable()) {
        StopAllRoutines();
        // Starts from the current scale, so a quick tap released at 0.95 grows from there instead
        // of jumping to 0.9.
        StartRoutine(ScaleRoutine(RectTransform()->transform()->localScale().x, 1.0f, _upDuration));
    }
}

void KyButton::OnPointerUp(Engine::PointerEventData& eventData) {
    Selectable::OnPointerUp(eventData);
    ReleaseScale();
}

void KyButton::OnPointerExit(Engine::PointerEventData& eventData) {
    Selectable::OnPointerExit(eventData);
    ReleaseScale();
}

void KyButton::OnPointerClick(Engine::PointerEventData& eventData) {
    if (!Usable() || my_longPressTrigger) return;
    if (sClickFeedback) sClickFeedback();
    if (!mEnableDoubleClick) {
        m_OnClick.Invoke();
        return;
    }
    // Exactly two: a single click or a third quick one raises no event here, though the feedback
    // has already run.
    if (eventData.clickCount == 2) m_onDoubleClick.Invoke();
}

void KyButton::OnSubmit() {
    Press();
    // Checked again because a click handler may have disabled or hidden the button.
    if (!Usable()) return;
    DoStateTransition(Engine::SelectionState::Pressed, true);
    StartRoutine(SubmitFlash());
}

void KyButton::OnDisable() {
    Selectable::OnDisable();
    // A button disabled in mid-press would otherwise still be shrunk when it is shown again.
    transform()->localScale(glm::vec3(1.0f));
}

Engine::Routine KyButton::ScaleRoutine(float begin, float end, float duration) {
    Engine::Transform* t = RectTransform()->transform();
    float timer = 0.0f;
    while (timer < duration) {
        const float frac = std::clamp(timer / duration, 0.0f, 1.0f);
        // Shrinking from 1.0 to 0.9, the halfway point gives 1.0 + (0.9 - 1.0) * 0.5 = 0.95.
        const float s = begin + (end - begin) * frac;
        t->localScale(glm::vec3(s, s, s));
        timer += Engine::Time::fixedDeltaTime();
        co_await Engine::NextFrame{};
    }
    // The loop ends without writing the exact end value, so it is set here; a zero duration jumps
    // straight to it.
    t->localScale(glm::vec3(end, end, end));
}

Engine::Routine KyButton::SubmitFlash() {
    float elapsed = 0.0f;
    while (elapsed < fadeDuration) {
        // Unscaled time lets the flash end even while the game is paused.
        elapsed += Engine::Time::unscaledDeltaTime();
        co_await Engine::NextFrame{};
    }
    DoStateTransition(currentSelectionState(), true);
}

} // namespace Tallow
