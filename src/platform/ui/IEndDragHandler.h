#pragma once

#include "platform/ui/PointerEventData.h"

namespace Engine {

// Implemented by components that take OnEndDrag from the event system.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

} // namespace Engine
