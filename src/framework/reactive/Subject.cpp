#include "framework/reactive/Subject.h"

#include "framework/reactive/Observer.h"

#include <algorithm>

namespace Tallow {

Subject::~Subject() {
    std::vector<Observer*> observers = std::move(mObservers);
    mObservers.clear();
    for (Observer* observer : observers) observer->OnSubjectDestroyed(this);
}

void Subject::Register(Observer* observer) {
    if (observer) mObservers.push_back(observer);
}

void Subject::UnRegister(Observer* observer) {
    auto it = std::find(mObservers.begin(), mObservers.end(), observer);
    if (it != mObservers.end()) mObservers.erase(it);
}

void Subject::Notify() {
    // By index: an observer breaking the no-registration rule must not make
    // this loop read freed memory.
    for (size_t i = 0; i < mObservers.size(); ++i) mObservers[i]->ReCompute();
}

} // namespace Tallow
