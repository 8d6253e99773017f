#pragma once

namespace Tallow {

class Subject;

// Something that recomputes itself when a subject it observes notifies.
class Observer {
public:
    virtual ~Observer() = default;
    virtual void ReCompute() = 0;

    // A subject this observer is registered with is going away; an observer
    // that remembers its subjects must forget it so it never touches it again.
    virtual void OnSubjectDestroyed(Subject* subject) { (void)subject; }
};

} // namespace Tallow
