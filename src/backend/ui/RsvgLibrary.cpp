#include "backend/ui/RsvgLibrary.h"

#include <dlfcn.h>

namespace Engine {

namespace {

// The runtime name of the library the build compiled against.
constexpr const char* kLibraryName = "librsvg-2.so.2";

struct Loaded {
    RsvgLibrary calls;
    bool ok = false;
    std::string error;
};

template <typename Fn>
bool Resolve(void* library, const char* name, Fn& out, std::string& error) {
    // Looked up in the library and what it depends on (cairo, GLib).
    out = reinterpret_cast<Fn>(dlsym(library, name));
    if (!out && error.empty()) error = std::string(kLibraryName) + " has no " + name;
    return out != nullptr;
}

Loaded Load() {
    Loaded loaded;
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        loaded.error = std::string("cannot load ") + kLibraryName + (why ? std::string(": ") + why : std::string());
        return loaded;
    }
    RsvgLibrary& c = loaded.calls;
    std::string& e = loaded.error;
    bool ok = Resolve(library, "rsvg_handle_new_from_data", c.handleNewFromData, e);
    ok = Resolve(library, "rsvg_handle_get_intrinsic_dimensions", c.handleGetIntrinsicDimensions, e) && ok;
    ok = Resolve(library, "rsvg_handle_render_document", c.handleRenderDocument, e) && ok;
    ok = Resolve(library, "g_object_unref", c.objectUnref, e) && ok;
    ok = Resolve(library, "g_error_free", c.errorFree, e) && ok;
    ok = Resolve(library, "cairo_image_surface_create", c.imageSurfaceCreate, e) && ok;
    ok = Resolve(library, "cairo_surface_status", c.surfaceStatus, e) && ok;
    ok = Resolve(library, "cairo_surface_flush", c.surfaceFlush, e) && ok;
    ok = Resolve(library, "cairo_surface_destroy", c.surfaceDestroy, e) && ok;
    ok = Resolve(library, "cairo_image_surface_get_data", c.imageSurfaceGetData, e) && ok;
    ok = Resolve(library, "cairo_image_surface_get_stride", c.imageSurfaceGetStride, e) && ok;
    ok = Resolve(library, "cairo_create", c.create, e) && ok;
    ok = Resolve(library, "cairo_destroy", c.destroy, e) && ok;
    // The library stays loaded for the rest of the run: pictures come and go.
    loaded.ok = ok;
    return loaded;
}

} // namespace

const RsvgLibrary* RsvgLibrary::Get(std::string* error) {
    static const Loaded loaded = Load();
    if (!loaded.ok) {
        if (error) *error = loaded.error;
        return nullptr;
    }
    return &loaded.calls;
}

} // namespace Engine
