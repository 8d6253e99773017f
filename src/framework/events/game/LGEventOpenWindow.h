/*
 * Carries the opened window's name; an event built without one holds an empty string.
 */
#pragma once

#include "framework/events/GameEvent.h"

#include <string>
#include <utility>

namespace Tallow {

// A window was opened.
class LGEventOpenWindow : public GameEvent {
public:
    LGEventOpenWindow() = default;
    explicit LGEventOpenWindow(std::string aName)
        : mName(std::move(aName)) {}

    std::string mName;
};

} // namespace Tallow
