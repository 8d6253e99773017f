#include "backend/ui/RsvgLibrary.h"

#include "backend/loader/SharedLibrary.h"

namespace Engine {

namespace {

LoadedCalls<RsvgLibrary> Load() {
    LoadedCalls<RsvgLibrary> loaded;
    // The runtime name of the library the build compiled against; cairo and
    // GLib calls are found through it.
    SharedLibrary library("librsvg-2.so.2");
    RsvgLibrary& c = loaded.calls;
    library.Resolve("rsvg_handle_new_from_data", c.handleNewFromData);
    library.Resolve("rsvg_handle_get_intrinsic_dimensions", c.handleGetIntrinsicDimensions);
    library.Resolve("rsvg_handle_render_document", c.handleRenderDocument);
    library.Resolve("g_object_unref", c.objectUnref);
    library.Resolve("g_error_free", c.errorFree);
    library.Resolve("cairo_image_surface_create", c.imageSurfaceCreate);
    library.Resolve("cairo_surface_status", c.surfaceStatus);
    library.Resolve("cairo_surface_flush", c.surfaceFlush);
    library.Resolve("cairo_surface_destroy", c.surfaceDestroy);
    library.Resolve("cairo_image_surface_get_data", c.imageSurfaceGetData);
    library.Resolve("cairo_image_surface_get_stride", c.imageSurfaceGetStride);
    library.Resolve("cairo_create", c.create);
    library.Resolve("cairo_destroy", c.destroy);
    // The library stays loaded for the rest of the run: pictures come and go.
    loaded.Take(library);
    return loaded;
}

} // namespace

const RsvgLibrary* RsvgLibrary::Get(std::string* error) {
    static const LoadedCalls<RsvgLibrary> loaded = Load();
    return loaded.Get(error);
}

} // namespace Engine
