#pragma once

#include "platform/scene/Component.h"

namespace Engine {

// Clips its subtree to its own rectangle, for drawing and for the pointer:
// rows scrolled out of a list's viewport are neither seen nor hit.
class RectMask final : public Component {};

} // namespace Engine
