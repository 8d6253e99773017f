#pragma once

namespace Tallow {

// Base of every event on the bus. Polymorphic so that the bus can dispatch on
// the exact run-time class of the event it is handed.
class GameEvent {
public:
    virtual ~GameEvent() = default;
};

} // namespace Tallow
