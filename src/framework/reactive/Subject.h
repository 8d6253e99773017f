#pragma once

#include <vector>

namespace Tallow {

class Observer;

// A list of observers notified in registration order. Duplicates are allowed:
// an observer registered twice recomputes twice per notification.
class Subject {
public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    // Tells the remaining observers, so none keeps a pointer to a dead subject.
    virtual ~Subject();

    void Register(Observer* observer);
    // Removes the first occurrence only.
    void UnRegister(Observer* observer);
    // Observers must not register or unregister with this subject while it
    // notifies.
    void Notify();

    // Registered observers in registration order.
    std::vector<Observer*> mObservers;
};

} // namespace Tallow
