#pragma once

#include "backend/ui/Painter2D.h"
#include "backend/ui/UiPictureCache.h"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ImGuiContext;

namespace Engine {

class GlyphCache;
class GlyphPages;
class ImGuiGlPass;

// The 2D layer drawn over the scene: an ImGui context, fonts found through
// fontconfig (DejaVu Sans, CJK glyphs from WenQuanYi Micro Hei) whose glyphs
// are rasterised when a text first shows them, the painter the UI draws
// with, and the GL pass.
// Coordinates are drawable pixels; input comes from Engine::Input.
class UiLayer {
public:
    static constexpr float kRegularFontPx = 26.0f;
    static constexpr float kLargeFontPx = 52.0f;
    static constexpr const char* kLatinFamily = "DejaVu Sans";
    static constexpr const char* kCjkFamily = "WenQuanYi Micro Hei";

    static std::unique_ptr<UiLayer> Create(std::string* error = nullptr);
    ~UiLayer();
    UiLayer(const UiLayer&) = delete;
    UiLayer& operator=(const UiLayer&) = delete;

    // Starts a 2D frame of the given pixel size; the painter is valid until
    // EndFrame.
    void BeginFrame(glm::ivec2 drawableSize, float unscaledDeltaSecs);
    Painter2D& Painter();
    // Draws everything painted this frame into framebuffer 0.
    void EndFrame();

    // The size a text takes at a pixel size in the loaded fonts; usable
    // outside a frame (installed as the engine's TextMetrics).
    glm::vec2 MeasureText(std::string_view utf8, float px) const;

    // True when every code point of the UTF-8 text has a glyph in the fonts.
    bool HasGlyphs(const std::string& utf8) const;
    // The CJK face's glyphs rasterised so far; null without a CJK font.
    const GlyphCache* CjkGlyphs() const { return mCjk.get(); }
    // The glyph pages in use (the atlas counts as the first).
    int GlyphPageCount() const;
    // The pictures the painter's groups are kept as; off for comparisons.
    UiPictureCache& PictureCache();
    // Draw calls the pass has made since the start.
    uint64_t DrawCalls() const;
    // Screen pixels the pass has copied from kept pictures since the start.
    uint64_t CopiedPixels() const;
    // Which fonts were loaded, for logs and tests.
    const std::string& LatinFontFile() const { return mLatinFile; }
    const std::string& CjkFontFile() const { return mCjkFile; }

private:
    UiLayer() = default;
    bool Init(std::string* error);

    ImGuiContext* mContext = nullptr;
    std::unique_ptr<ImGuiGlPass> mPass;
    std::unique_ptr<GlyphPages> mPages;
    std::unique_ptr<GlyphCache> mLatin;
    std::unique_ptr<GlyphCache> mCjk;
    PainterFonts mFonts;
    std::optional<Painter2D> mPainter;
    std::vector<PictureGroup> mGroups;
    glm::ivec2 mFrameSize{0};
    bool mInFrame = false;
    std::string mLatinFile;
    std::string mCjkFile;
};

} // namespace Engine
