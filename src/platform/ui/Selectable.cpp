/*
 * Derives a visual state from the pointer flags and the interactable checks, and shows it as a
 * tint on the target graphic. Pointer events set a flag and re-evaluate at once, while Update
 * polls for interactability changes, which come without an event. A state change either sets the
 * tint directly or records a fade that Update advances. mFadeSecs above zero means a fade is
 * running.
 */
#include "platform/ui/Selectable.h"

#include "platform/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/render/Pictures.h"

#include <algorithm>

namespace Engine {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::EffectOn(*gameObject()).interactable;
}

// The order is the priority: a disabled control ignores the pointer, and a press outranks
// hovering. Selected is not produced here, so it appears only when passed to DoStateTransition.
SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (mPointerDown) return SelectionState::Pressed;
    if (mPointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Graphic* Selectable::Target() const { return targetGraphic ? targetGraphic : gameObject()->GetComponent<Graphic>(); }

glm::vec4 Selectable::ColourOf(SelectionState state) const {
    glm::vec4 c = normalColor;
    switch (state) {
    case SelectionState::Normal: c = normalColor; break;
    case SelectionState::Highlighted: c = highlightedColor; break;
    case SelectionState::Pressed: c = pressedColor; break;
    case SelectionState::Selected: c = selectedColor; break;
    case SelectionState::Disabled: c = disabledColor; break;
    }
    // The multiplier scales alpha too: with 2, the default disabled colour goes from 0.78 and
    // alpha 0.5 to 1 in every channel.
    return glm::clamp(c * colorMultiplier, glm::vec4(0.0f), glm::vec4(1.0f));
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    // Recorded even without a graphic, so EvaluateAndTransition does not repeat the same
    // transition.
    mShown = state;
    mHasShown = true;
    Graphic* g = Target();
    const glm::vec4 to = ColourOf(state);
    mFadeTo = to;
    if (instant || fadeDuration <= 0.0f || !g) {
        mFadeSecs = 0.0f;
        if (g) g->tint(to);
        return;
    }
    // Starting from the current tint lets a new state interrupt a running fade without a jump in
    // colour.
    mFadeFrom = g->tint();
    mFadeElapsed = 0.0f;
    mFadeSecs = fadeDuration;
}

void Selectable::EvaluateAndTransition() {
    const SelectionState s = currentSelectionState();
    if (!mHasShown || s != mShown) DoStateTransition(s, false);
}

void Selectable::OnPointerDown(PointerEventData&) {
    mPointerDown = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
    mPointerDown = false;
    // Still inside, the control goes to Highlighted; outside, to Normal, unless it is disabled.
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    mPointerInside = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    mPointerInside = false;
    EvaluateAndTransition();
}

void Selectable::OnEnable() {
    // Synchronised here so the first Update does not treat the present value as a change.
    mWasInteractable = IsInteractable();
    DoStateTransition(currentSelectionState(), true);
}

void Selectable::OnDisable() {
    // Cleared so that enabling the control again does not start it in a pressed or highlighted
    // state.
    mPointerDown = false;
    mPointerInside = false;
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::Update() {
    // The state only tints the control; use is judged when it is used.
    if (!Pictures::Seen()) return;
    // Interactable may be switched by code or a canvas group at any time;
    // other state changes arrive as pointer events.
    const bool usable = IsInteractable();
    if (usable != mWasInteractable) {
        mWasInteractable = usable;
        EvaluateAndTransition();
    }
    if (mFadeSecs <= 0.0f) return;
    Graphic* g = Target();
    if (!g) return;
    mFadeElapsed += Time::unscaledDeltaTime();
    // Capped at 1 so a long frame ends on the target colour instead of overshooting. With a fade
    // of 0.1 seconds, 0.025 elapsed gives a quarter of the way.
    const float t = std::clamp(mFadeElapsed / mFadeSecs, 0.0f, 1.0f);
    g->tint(mFadeFrom + (mFadeTo - mFadeFrom) * t);
    if (t >= 1.0f) mFadeSecs = 0.0f;
}

} // namespace Engine
