#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <typeindex>
#include <utility>

namespace Tallow {

// A callable with an identity, so that a handler can be removed again and
// recognised when added twice. Two bindings of the same member function to the
// same object are the same handler; a free function is identified by its
// address; any other callable (a lambda) is only equal to copies of the
// delegate that wrapped it.
template <typename... Args>
class Delegate {
public:
    Delegate() = default;

    template <typename T>
    static Delegate Bind(T* object, void (T::*method)(Args...)) {
        Delegate d;
        d.mCall = [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); };
        d.mTarget = object;
        d.mKind = Kind::Member;
        d.mMethodType = std::type_index(typeid(method));
        static_assert(sizeof(method) <= kMethodBytes, "member pointer larger than expected");
        std::memcpy(d.mMethod.data(), &method, sizeof(method));
        return d;
    }

    static Delegate Function(void (*function)(Args...)) {
        Delegate d;
        d.mCall = function;
        d.mTarget = reinterpret_cast<const void*>(function);
        d.mKind = Kind::Function;
        return d;
    }

    template <typename F>
    static Delegate Callable(F&& callable) {
        Delegate d;
        d.mCall = std::function<void(Args...)>(std::forward<F>(callable));
        d.mKind = Kind::Callable;
        d.mId = NextId();
        return d;
    }

    void operator()(Args... args) const {
        if (mCall) mCall(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return static_cast<bool>(mCall); }

    // The object a member binding calls, else null.
    const void* Target() const { return mKind == Kind::Member ? mTarget : nullptr; }

    bool operator==(const Delegate& other) const {
        if (mKind != other.mKind) return false;
        switch (mKind) {
        case Kind::None: return true;
        case Kind::Function: return mTarget == other.mTarget;
        case Kind::Callable: return mId == other.mId;
        case Kind::Member:
            return mTarget == other.mTarget && mMethodType == other.mMethodType && mMethod == other.mMethod;
        }
        return false;
    }

    // Hash consistent with ==, for lookup tables keyed by handler.
    size_t Hash() const {
        size_t h = std::hash<const void*>()(mTarget) ^ (static_cast<size_t>(mKind) << 1) ^ std::hash<uint64_t>()(mId);
        if (mKind == Kind::Member) {
            for (unsigned char b : mMethod) h = h * 131 + b;
        }
        return h;
    }

private:
    enum class Kind : uint8_t { None, Function, Member, Callable };
    static constexpr size_t kMethodBytes = 2 * sizeof(void*);

    static uint64_t NextId() {
        static std::atomic<uint64_t> next{1};
        return next++;
    }

    std::function<void(Args...)> mCall;
    const void* mTarget = nullptr;
    Kind mKind = Kind::None;
    uint64_t mId = 0;
    std::type_index mMethodType = std::type_index(typeid(void));
    std::array<unsigned char, kMethodBytes> mMethod{};
};

template <typename... Args>
struct DelegateHash {
    size_t operator()(const Delegate<Args...>& d) const { return d.Hash(); }
};

} // namespace Tallow
