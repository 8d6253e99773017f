/*
 * Turns SVG bytes into straight-alpha RGBA pixels, calling librsvg and cairo through the table of
 * functions that RsvgLibrary::Get hands out. A file is read whole and passed on to the in-memory
 * path, which checks the arguments before it asks for the library, then parses, checks the
 * document's size, renders onto a cairo surface and converts the result. Each check that fails
 * ends the call with an empty optional and passes a reason to the caller's optional error string.
 */
#include "backend/ui/SvgRasterizer.h"

#include "backend/ui/RsvgLibrary.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace Engine {

namespace {

void Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
}

// The deleters carry the table because the release functions are known only at run time. It is a
// static that outlives the pointers, and unique_ptr skips the deleter when it holds null.
struct HandleFree {
    const RsvgLibrary* lib;
    void operator()(RsvgHandle* h) const { lib->objectUnref(h); }
};
struct SurfaceFree {
    const RsvgLibrary* lib;
    void operator()(cairo_surface_t* s) const { lib->surfaceDestroy(s); }
};
struct ContextFree {
    const RsvgLibrary* lib;
    void operator()(cairo_t* c) const { lib->destroy(c); }
};

// Takes ownership of `e`. The message belongs to the error, so it is copied before the error is
// freed; a null error or message gives the fallback.
std::string TakeMessage(const RsvgLibrary& lib, GError* e, const char* fallback) {
    std::string text = e && e->message ? e->message : fallback;
    if (e) lib.errorFree(e);
    return text;
}

} // namespace

std::optional<FrameImage> SvgRasterizer::FromMemory(std::string_view svg, int widthPx, int heightPx,
                                                    std::string* error) {
    // Bounding both sides also caps the pixel buffer: 4096 x 4096 x 4 is 67108864 bytes.
    if (widthPx < 1 || heightPx < 1 || widthPx > kMaxSidePx || heightPx > kMaxSidePx) {
        Fail(error, "size " + std::to_string(widthPx) + "x" + std::to_string(heightPx) + " is out of range");
        return std::nullopt;
    }
    if (svg.empty()) {
        Fail(error, "the file is empty");
        return std::nullopt;
    }
    std::string missing;
    const RsvgLibrary* lib = RsvgLibrary::Get(&missing);
    if (!lib) {
        Fail(error, missing);
        return std::nullopt;
    }
    // GLib expects an error pointer to be null on entry. A successful parse leaves it null, so the
    // render call below can use it again.
    GError* gerror = nullptr;
    std::unique_ptr<RsvgHandle, HandleFree> handle(
        lib->handleNewFromData(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &gerror), HandleFree{lib});
    if (!handle) {
        Fail(error, TakeMessage(*lib, gerror, "not an SVG document"));
        return std::nullopt;
    }
    // A document without a size or a viewBox has nothing to fit into the
    // rectangle: it would draw at some accidental scale.
    gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
    RsvgLength w{}, h{};
    RsvgRectangle viewBox{};
    lib->handleGetIntrinsicDimensions(handle.get(), &hasWidth, &w, &hasHeight, &h, &hasViewBox, &viewBox);
    // A percentage is relative to the viewport and fixes no size, so a width and height of 100%
    // without a viewBox are refused.
    if (!hasViewBox && !(hasWidth && hasHeight && w.unit != RSVG_UNIT_PERCENT && h.unit != RSVG_UNIT_PERCENT)) {
        Fail(error, "the picture has neither a viewBox nor a fixed size");
        return std::nullopt;
    }

    std::unique_ptr<cairo_surface_t, SurfaceFree> surface(
        lib->imageSurfaceCreate(CAIRO_FORMAT_ARGB32, widthPx, heightPx), SurfaceFree{lib});
    // Cairo reports failure through the status of the surface it returns, not through a null
    // pointer.
    if (lib->surfaceStatus(surface.get()) != CAIRO_STATUS_SUCCESS) {
        Fail(error, "cannot make a drawing surface");
        return std::nullopt;
    }
    std::unique_ptr<cairo_t, ContextFree> cr(lib->create(surface.get()), ContextFree{lib});
    const RsvgRectangle viewport{0.0, 0.0, static_cast<double>(widthPx), static_cast<double>(heightPx)};
    if (!lib->handleRenderDocument(handle.get(), cr.get(), &viewport, &gerror)) {
        Fail(error, TakeMessage(*lib, gerror, "the picture cannot be drawn"));
        return std::nullopt;
    }
    // Drawing may still be pending in cairo; it has to reach memory before the pixels are read
    // directly.
    lib->surfaceFlush(surface.get());

    // Cairo keeps premultiplied native-endian ARGB words; textures here are
    // straight RGBA bytes, blended by their alpha.
    FrameImage image;
    image.width = widthPx;
    image.height = heightPx;
    image.rgba.resize(static_cast<size_t>(widthPx) * static_cast<size_t>(heightPx) * 4);
    const unsigned char* data = lib->imageSurfaceGetData(surface.get());
    const int stride = lib->imageSurfaceGetStride(surface.get());
    for (int y = 0; y < heightPx; ++y) {
        // Stride counts bytes and may exceed widthPx * 4, so source rows are stepped by it while
        // the output is tightly packed.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        uint8_t* out = image.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(widthPx) * 4;
        for (int x = 0; x < widthPx; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            auto straight = [a](uint32_t c) -> uint8_t {
                // Adding a / 2 rounds to nearest: c = 64 with a = 128 gives (16320 + 64) / 128 =
                // 128. Zero alpha would divide by zero, and the cap keeps a channel above its
                // alpha from wrapping.
                return a == 0 ? 0 : static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a));
            };
            out[x * 4 + 0] = straight((p >> 16) & 0xff);
            out[x * 4 + 1] = straight((p >> 8) & 0xff);
            out[x * 4 + 2] = straight(p & 0xff);
            out[x * 4 + 3] = static_cast<uint8_t>(a);
        }
    }
    return image;
}

std::string SvgRasterizer::Identity() {
    // The version the game was built against: asking the library itself would
    // open it, which a warm start from the icon cache never has to. Bump the
    // last figure when this file draws differently.
    return "librsvg " + std::to_string(LIBRSVG_MAJOR_VERSION) + "." + std::to_string(LIBRSVG_MINOR_VERSION) + "." +
           std::to_string(LIBRSVG_MICRO_VERSION) + " fit 1";
}

std::optional<FrameImage> SvgRasterizer::FromFile(const std::filesystem::path& file, int widthPx, int heightPx,
                                                  std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Fail(error, "cannot read " + file.string());
        return std::nullopt;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Fail(error, "cannot read " + file.string());
        return std::nullopt;
    }
    // The view of the local `bytes` need only last for this call, as the image owns its pixels.
    return FromMemory(bytes, widthPx, heightPx, error);
}

} // namespace Engine
