#pragma once

#include "framework/singleton/IKySingleton.h"

#include <memory>
#include <vector>

namespace Tallow {

// A plain object created on first use with T's parameterless constructor.
template <typename T>
class KySingleton : public IKySingleton {
public:
    static T* Instance() {
        if (!_instance) _instance = std::make_unique<T>();
        return _instance.get();
    }

    // The next Instance() builds a fresh object. The old one is retired, not
    // deleted: handlers it registered and pointers callers cached must stay
    // valid, as they would with a garbage-collected singleton.
    static void DestroyInstance() {
        if (_instance) Retired().push_back(std::move(_instance));
    }

private:
    static std::vector<std::unique_ptr<T>>& Retired() {
        static std::vector<std::unique_ptr<T>> retired;
        return retired;
    }

    static inline std::unique_ptr<T> _instance;
};

} // namespace Tallow
