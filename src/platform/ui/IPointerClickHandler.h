#pragma once

#include "platform/ui/PointerEventData.h"

namespace Engine {

// Implemented by components that take OnPointerClick from the event system.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

} // namespace Engine
