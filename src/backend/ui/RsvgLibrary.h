#pragma once

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <string>

namespace Engine {

// The few librsvg and cairo calls the SVG pictures need, looked up when the
// first picture is drawn. The library and everything it pulls in (cairo,
// pango, ICU, libxml2, ...) are loaded only then, so a run that draws no
// picture (a headless game) never maps them.
struct RsvgLibrary {
    decltype(&rsvg_handle_new_from_data) handleNewFromData = nullptr;
    decltype(&rsvg_handle_get_intrinsic_dimensions) handleGetIntrinsicDimensions = nullptr;
    decltype(&rsvg_handle_render_document) handleRenderDocument = nullptr;
    decltype(&g_object_unref) objectUnref = nullptr;
    decltype(&g_error_free) errorFree = nullptr;
    decltype(&cairo_image_surface_create) imageSurfaceCreate = nullptr;
    decltype(&cairo_surface_status) surfaceStatus = nullptr;
    decltype(&cairo_surface_flush) surfaceFlush = nullptr;
    decltype(&cairo_surface_destroy) surfaceDestroy = nullptr;
    decltype(&cairo_image_surface_get_data) imageSurfaceGetData = nullptr;
    decltype(&cairo_image_surface_get_stride) imageSurfaceGetStride = nullptr;
    decltype(&cairo_create) create = nullptr;
    decltype(&cairo_destroy) destroy = nullptr;

    // Loaded once per process and kept; null when the library or one of the
    // calls is missing, with the reason in *error (every time it is asked).
    static const RsvgLibrary* Get(std::string* error = nullptr);
};

} // namespace Engine
