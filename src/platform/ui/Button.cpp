/*
 * Click and submit pass the same gate, checked at delivery, before onClick fires.
 */
#include "platform/ui/Button.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData&) {
    if (IsActive() && IsInteractable()) onClick.Invoke();
}

void Button::OnSubmit() {
    if (IsActive() && IsInteractable()) onClick.Invoke();
}

} // namespace Engine
