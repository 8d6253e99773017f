#pragma once

#include "platform/scene/Component.h"

// Marks a mesh of a shared floor layout that takes a colour of the owning
// factory's palette, so one layout dresses in every factory's colours.
class PaintSlot final : public Engine::Component {
public:
    int slot = 0; // index into Factory::mPalette
};
