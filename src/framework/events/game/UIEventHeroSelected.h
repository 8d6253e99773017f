/*
 * Passes a selection as a level and an index, with no hero or factory ID.
 */
#pragma once

#include "framework/events/GameEvent.h"

namespace Tallow {

// A hero was selected.
class UIEventHeroSelected : public GameEvent {
public:
    UIEventHeroSelected() = default;
    UIEventHeroSelected(int aLevel, int aIndex)
        : mLevel(aLevel), mIndex(aIndex) {}

    int mLevel = 0;
    int mIndex = 0;
};

} // namespace Tallow
