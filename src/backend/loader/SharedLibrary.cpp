#include "backend/loader/SharedLibrary.h"

#include <dlfcn.h>

namespace Engine {

SharedLibrary::SharedLibrary(const char* name) : mName(name) {
    mHandle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (mHandle) return;
    const char* why = dlerror();
    mError = "cannot load " + mName + (why ? std::string(": ") + why : std::string());
}

void* SharedLibrary::Symbol(const char* symbol) {
    if (!mHandle) return nullptr;
    // Looked up in the library and what it depends on.
    void* found = dlsym(mHandle, symbol);
    if (!found && mError.empty()) mError = mName + " has no " + symbol;
    return found;
}

} // namespace Engine
