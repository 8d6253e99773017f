#pragma once

#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/ISubmitHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiAction.h"

namespace Engine {

// A plain push button: onClick on a click or a submit while it is active and
// interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UiAction onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit() override;
};

} // namespace Engine
