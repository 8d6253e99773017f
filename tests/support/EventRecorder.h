/*
 * Listens from constructor to destructor and keeps what it receives as a list, a count and the
 * latest event.
 */
#pragma once

#include "framework/events/EventManager.h"

#include <vector>

namespace KilnTest {

// Collects every broadcast of one event type while it lives.
template <typename E>
class EventRecorder {
public:
    EventRecorder() { Tallow::EventManager::AddListener<E>(this, &EventRecorder::On); }
    ~EventRecorder() { Tallow::EventManager::RemoveListener<E>(this, &EventRecorder::On); }
    // Registration is tied to this address; a copy would receive nothing yet still unregister.
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    void On(const E& evt) {
        mEvents.push_back(evt);
        ++count;
        last = evt;
    }

    std::vector<E> mEvents;
    int count = 0;
    E last{};
};

} // namespace KilnTest
