#pragma once

#include "platform/ui/PointerEventData.h"

namespace Engine {

// Implemented by components that take OnBeginDrag from the event system.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

} // namespace Engine
