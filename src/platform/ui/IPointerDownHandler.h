#pragma once

#include "platform/ui/PointerEventData.h"

namespace Engine {

// Implemented by components that take OnPointerDown from the event system.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

} // namespace Engine
