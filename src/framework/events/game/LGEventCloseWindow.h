/*
 * Carries the closed window's name in a string of its own, independent of the raiser's buffer.
 */
#pragma once

#include "framework/events/GameEvent.h"

#include <string>
#include <utility>

namespace Tallow {

// A window was closed.
class LGEventCloseWindow : public GameEvent {
public:
    LGEventCloseWindow() = default;
    explicit LGEventCloseWindow(std::string aName)
        : mName(std::move(aName)) {}

    std::string mName;
};

} // namespace Tallow
