#pragma once

#include "framework/core/Delegate.h"

#include <algorithm>
#include <vector>

namespace Tallow {

// A multicast event. Adding appends (the same handler may be added twice and
// then runs twice); removing takes out the last occurrence of an equal
// handler. A raise runs the handlers present when it started, so handlers
// may add or remove handlers while it runs.
template <typename... Args>
class Event {
public:
    using Handler = Delegate<Args...>;

    void Add(const Handler& handler) {
        if (handler) mHandlers.push_back(handler);
    }
    template <typename T>
    void Add(T* object, void (T::*method)(Args...)) {
        Add(Handler::Bind(object, method));
    }
    // Wraps a lambda; keep the returned delegate to remove it later.
    template <typename F>
    Handler AddCallable(F&& callable) {
        Handler h = Handler::Callable(std::forward<F>(callable));
        Add(h);
        return h;
    }

    bool Remove(const Handler& handler) {
        auto it = std::find(mHandlers.rbegin(), mHandlers.rend(), handler);
        if (it == mHandlers.rend()) return false;
        mHandlers.erase(std::next(it).base());
        return true;
    }
    template <typename T>
    bool Remove(T* object, void (T::*method)(Args...)) {
        return Remove(Handler::Bind(object, method));
    }

    void Invoke(Args... args) const {
        if (mHandlers.empty()) return;
        if (mHandlers.size() == 1) {
            Handler only = mHandlers.front();
            only(args...);
            return;
        }
        std::vector<Handler> snapshot = mHandlers;
        for (const auto& h : snapshot) h(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    void Clear() { mHandlers.clear(); }
    size_t Count() const { return mHandlers.size(); }
    bool Empty() const { return mHandlers.empty(); }

private:
    std::vector<Handler> mHandlers;
};

} // namespace Tallow
