#pragma once

#include "framework/core/TypeName.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/WindowMgr.h"

#include <string>

namespace Tallow {

// Typed access to the window of class T. Reading Instance() creates the
// window (hidden) without opening it.
template <typename T>
class BaseWindowWrapper : public BaseWindow {
public:
    static inline T* instance_ = nullptr;

    static T* Instance() {
        static const std::string name = Tallow::TypeName<T>();
        if (!instance_ || !WindowMgr::Instance()->IsLive(static_cast<const void*>(instance_), name)) {
            instance_ = dynamic_cast<T*>(WindowMgr::Instance()->GetWindow(name));
        }
        return instance_;
    }

    static void OpenWindow() { WindowMgr::Instance()->OpenWindow<T>(); }
};

} // namespace Tallow
