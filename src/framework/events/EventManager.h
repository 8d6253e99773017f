#pragma once

#include "framework/core/Delegate.h"
#include "framework/events/GameEvent.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Tallow {

// The typed publish/subscribe bus. Handlers are registered per exact event
// class; a broadcast reaches only the handlers of the event's own run-time
// class, never those of its base classes. A handler is identified by its
// delegate (same member function on the same object), so adding it twice is
// a no-op and it can be removed with a fresh binding.
//
// Dispatch runs over the chain as it was when the broadcast started; chains
// are copied on write, so a broadcast costs no allocation. Nothing here
// catches: should a handler throw, the broadcast ends there and the throw
// reaches the broadcaster, and the bus stays consistent.
class EventManager {
public:
    template <typename T>
    using Handler = Delegate<const T&>;

    template <typename T>
    static void AddListener(const Handler<T>& handler) {
        static_assert(std::is_base_of_v<GameEvent, T>, "listeners take a GameEvent subclass");
        if (!handler) return;
        AddWrapper(std::make_shared<Wrapper<T>>(handler));
    }
    template <typename T, typename O>
    static void AddListener(O* object, void (O::*method)(const T&)) {
        AddListener<T>(Handler<T>::Bind(object, method));
    }

    template <typename T>
    static void RemoveListener(const Handler<T>& handler) {
        static_assert(std::is_base_of_v<GameEvent, T>, "listeners take a GameEvent subclass");
        if (!handler) return;
        RemoveWrapper(Wrapper<T>(handler));
    }
    template <typename T, typename O>
    static void RemoveListener(O* object, void (O::*method)(const T&)) {
        RemoveListener<T>(Handler<T>::Bind(object, method));
    }

    static void Broadcast(const GameEvent& evt);
    static void Clear();

    // For diagnostics and tests: handlers in the chain of exactly T, and
    // whether T has a chain at all (an emptied chain is removed).
    template <typename T>
    static size_t ListenerCount() {
        return ListenerCount(std::type_index(typeid(T)));
    }
    template <typename T>
    static bool HasChain() {
        return HasChain(std::type_index(typeid(T)));
    }

private:
    class IWrapper {
    public:
        explicit IWrapper(std::type_index eventType) : mEventType(eventType) {}
        virtual ~IWrapper() = default;
        virtual void Invoke(const GameEvent& evt) const = 0;
        virtual bool SameHandler(const IWrapper& other) const = 0;
        virtual size_t HandlerHash() const = 0;
        std::type_index mEventType;
    };

    template <typename T>
    class Wrapper final : public IWrapper {
    public:
        explicit Wrapper(const Handler<T>& handler) : IWrapper(std::type_index(typeid(T))), mHandler(handler) {}
        // The chain is per exact class, so the event is known to be a T.
        void Invoke(const GameEvent& evt) const override { mHandler(static_cast<const T&>(evt)); }
        bool SameHandler(const IWrapper& other) const override {
            return other.mEventType == mEventType && static_cast<const Wrapper&>(other).mHandler == mHandler;
        }
        size_t HandlerHash() const override { return mHandler.Hash(); }

    private:
        Handler<T> mHandler;
    };

    using WrapperPtr = std::shared_ptr<const IWrapper>;
    using Chain = std::vector<WrapperPtr>;

    struct LookupHash {
        size_t operator()(const WrapperPtr& w) const { return w->HandlerHash() ^ w->mEventType.hash_code(); }
    };
    struct LookupEq {
        bool operator()(const WrapperPtr& a, const WrapperPtr& b) const { return a->SameHandler(*b); }
    };

    static void AddWrapper(WrapperPtr wrapper);
    static void RemoveWrapper(const IWrapper& probe);
    static size_t ListenerCount(std::type_index type);
    static bool HasChain(std::type_index type);

    // Per exact event class, the wrappers in registration order. A chain is
    // immutable once published; changes publish a new one, so a broadcast in
    // progress keeps the chain it looked up.
    static std::unordered_map<std::type_index, std::shared_ptr<const Chain>> s_Events;
    // Every known handler, keyed by its identity, mapped to its wrapper.
    static std::unordered_set<WrapperPtr, LookupHash, LookupEq> s_EventLookups;
};

} // namespace Tallow
