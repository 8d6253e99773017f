#pragma once

#include "framework/core/TypeName.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/WindowMgr.h"

namespace Tallow {

// Typed access to the window of class T. Reading Instance() creates the
// window (hidden) without opening it.
template <typename T>
class BaseWindowWrapper : public BaseWindow {
public:
    static inline T* instance_ = nullptr;

    static T* Instance() {
        if (!instance_ || !WindowMgr::Instance()->IsLive(static_cast<const void*>(instance_))) {
            instance_ = dynamic_cast<T*>(WindowMgr::Instance()->GetWindow(Tallow::TypeName<T>()));
        }
        return instance_;
    }

    static void OpenWindow() { WindowMgr::Instance()->OpenWindow<T>(); }
};

} // namespace Tallow
