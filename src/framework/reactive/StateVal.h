#pragma once

#include "framework/core/Event.h"
#include "framework/reactive/Expr.h"
#include "framework/reactive/Observer.h"
#include "framework/reactive/Subject.h"
#include "platform/Log.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace Tallow {

// A derived value: computed on first read, cached, and recomputed only when
// one of its inputs (a subject or an argument-less change event) reports a
// change. Being a subject itself, it can feed other derived values; every
// recomputation notifies its own observers, changed or not.
//
// Subscriptions end with Dispose() or with the value's destruction. A change
// event it observes must outlive it or be left through Dispose() first;
// subjects tell it themselves when they go away.
template <typename T>
class StateVal : public Subject, public Observer {
public:
    using ChangeEvent = Event<>;

    StateVal() = default;
    explicit StateVal(bool forceCompute) : mForceCompute(forceCompute) {}
    StateVal(const StateVal&) = delete;
    StateVal& operator=(const StateVal&) = delete;
    ~StateVal() override { Unsubscribe(); }

    StateVal& BindExpr(Expr<T> computer) {
        mComputer = std::move(computer);
        return *this;
    }
    StateVal& BindInted(std::function<void()> onInited) {
        OnInited = std::move(onInited);
        return *this;
    }
    StateVal& Observe(Subject& subject) {
        subject.Register(this);
        mObserveredSubjects.push_back(&subject);
        return *this;
    }
    StateVal& Observe(ChangeEvent& changeEvent) {
        changeEvent.Add(Handler());
        mObserveredEvents.push_back(&changeEvent);
        return *this;
    }

    T Val() {
        if (!inited) Init();
        if (mForceCompute) _val = ComputeVal();
        return _val;
    }
    void Val(T value) {
        _val = std::move(value);
        Notify();
    }

    // Slot order: ReCompute, Dispose, ComputeVal.
    void ReCompute() override { Val(ComputeVal()); }

    virtual void Dispose() {
        Engine::Log::Info("Dispose StateVal mObserveredSubjects:{0},mObserveredEvents:{1}",
                           mObserveredSubjects.size(), mObserveredEvents.size());
        Unsubscribe();
    }

    virtual T ComputeVal() { return mComputer ? mComputer() : T{}; }

    void OnSubjectDestroyed(Subject* subject) override {
        mObserveredSubjects.erase(std::remove(mObserveredSubjects.begin(), mObserveredSubjects.end(), subject),
                                  mObserveredSubjects.end());
    }

    bool mForceCompute = false;
    Expr<T> mComputer;
    std::function<void()> OnInited;
    bool inited = false;
    std::vector<ChangeEvent*> mObserveredEvents;
    std::vector<Subject*> mObserveredSubjects;

private:
    Delegate<> Handler() { return Delegate<>::Bind(static_cast<StateVal*>(this), &StateVal::ReCompute); }

    // Marked initialised before computing: the first computation notifies
    // observers, and an observer that reads this value back (a derived value
    // fed by this one and read first) would otherwise start Init again and
    // recurse without end. The value is stored before that notification, so
    // the observer reads the fresh result.
    void Init() {
        inited = true;
        ReCompute();
        if (OnInited) OnInited();
    }

    void Unsubscribe() {
        for (Subject* subject : mObserveredSubjects) subject->UnRegister(this);
        mObserveredSubjects.clear();
        Delegate<> handler = Handler();
        for (ChangeEvent* changeEvent : mObserveredEvents) changeEvent->Remove(handler);
        mObserveredEvents.clear();
    }

    T _val{};
};

} // namespace Tallow
