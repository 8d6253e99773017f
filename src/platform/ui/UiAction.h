#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// A multicast callback without arguments for interface events (a button's
// click). Listeners run in the order added; one added or removed during an
// invoke takes effect from the next invoke.
class UiAction {
public:
    using Fn = std::function<void()>;

    int AddListener(Fn fn) {
        mListeners.push_back({++mNextToken, std::move(fn)});
        return mNextToken;
    }
    void RemoveListener(int token) {
        std::erase_if(mListeners, [token](const Entry& e) { return e.token == token; });
    }
    void RemoveAllListeners() { mListeners.clear(); }
    size_t Count() const { return mListeners.size(); }

    void Invoke() const {
        const auto snapshot = mListeners;
        for (const auto& e : snapshot) e.fn();
    }

private:
    struct Entry {
        int token;
        Fn fn;
    };
    std::vector<Entry> mListeners;
    int mNextToken = 0;
};

} // namespace Engine
