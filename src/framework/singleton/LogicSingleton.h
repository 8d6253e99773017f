#pragma once

#include "framework/core/TypeName.h"
#include "framework/singleton/ILogicSingleton.h"
#include "platform/Log.h"

#include <memory>
#include <vector>

namespace Tallow {

// A logic manager that exists only after an explicit Create(). Reading the
// instance earlier is a programming error of the caller (optional managers
// must be guarded by their IsEnabled switch), so it is logged and yields null.
template <typename T>
class LogicSingleton : public ILogicSingleton {
public:
    // Stores the new instance before Init so that Init may reach it through
    // Instance(). A previous instance is replaced but kept alive: the
    // listeners it registered stay registered and must not dangle.
    static T* Create() {
        Instance(std::make_unique<T>());
        T* created = _instance.get();
        created->Init();
        return created;
    }

    static T* Instance() {
        if (!_instance) {
            Engine::Log::Error("{0} has not InitInstance!", TypeName<T>());
            return nullptr;
        }
        return _instance.get();
    }

    static void Instance(std::unique_ptr<T> instance) {
        if (_instance) Retired().push_back(std::move(_instance));
        _instance = std::move(instance);
    }

    static void DestroyInstance() { Instance(nullptr); }

    // Whether Create() has run, without the error log of Instance().
    static bool HasInstance() { return static_cast<bool>(_instance); }

private:
    static std::vector<std::unique_ptr<T>>& Retired() {
        static std::vector<std::unique_ptr<T>> retired;
        return retired;
    }

    static inline std::unique_ptr<T> _instance;
};

} // namespace Tallow
