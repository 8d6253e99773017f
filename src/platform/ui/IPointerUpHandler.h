#pragma once

#include "platform/ui/PointerEventData.h"

namespace Engine {

// Implemented by components that take OnPointerUp from the event system.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

} // namespace Engine
