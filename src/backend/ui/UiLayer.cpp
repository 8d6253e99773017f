#include "backend/ui/UiLayer.h"

#include "backend/ui/FontLocator.h"
#include "backend/ui/ImGuiGlPass.h"
#include "platform/Log.h"
#include "platform/input/Input.h"

#include <imgui.h>
#include <imgui_freetype.h>
#include <imgui_internal.h>

#include <glm/common.hpp>

#include <algorithm>

namespace Engine {

namespace {

// Latin-1, Cyrillic (Russian), general punctuation (dashes, ellipsis), currency signs and the
// multiplication sign of "x2" badges.
const ImWchar kLatinRanges[] = {0x0020, 0x00FF, 0x0400, 0x045F, 0x2000, 0x206F, 0x20A0, 0x20CF, 0x2190, 0x21FF, 0};

// The common simplified Chinese characters, and the characters of every
// language's own name in the language list beyond them (the 語 of 日本語).
const ImWchar* CjkRanges(ImFontAtlas& atlas) {
    static ImVector<ImWchar> ranges;
    if (ranges.empty()) {
        ImFontGlyphRangesBuilder builder;
        builder.AddRanges(atlas.GetGlyphRangesChineseSimplifiedCommon());
        builder.AddText("日本語");
        builder.BuildRanges(&ranges);
    }
    return ranges.Data;
}

bool Fail(std::string* error, std::string message) {
    Log::Error("UI: {}", message);
    if (error) *error = std::move(message);
    return false;
}

} // namespace

std::unique_ptr<UiLayer> UiLayer::Create(std::string* error) {
    std::unique_ptr<UiLayer> layer(new UiLayer());
    if (!layer->Init(error)) return nullptr;
    return layer;
}

bool UiLayer::Init(std::string* error) {
    IMGUI_CHECKVERSION();
    mContext = ImGui::CreateContext();
    ImGui::SetCurrentContext(mContext);
    ImGuiIO& io = ImGui::GetIO();
    // Never write imgui.ini into whatever directory the game runs from.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.BackendRendererName = "kiln_gl33";
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    ImGui::StyleColorsLight();

    mPass = ImGuiGlPass::Create(error);
    if (!mPass) return false;

    ImFontAtlas& atlas = *io.Fonts;
    atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    atlas.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
    atlas.TexDesiredWidth = 4096;

    const std::optional<FontMatch> latin = FontLocator::Find(kLatinFamily);
    const std::optional<FontMatch> cjk = FontLocator::Find(kCjkFamily);
    if (latin && !latin->IsExact())
        Log::Warning("UI: font '{}' is not installed, fontconfig offers '{}' ({})", kLatinFamily, latin->family,
                     latin->file);
    if (cjk && !cjk->IsExact())
        Log::Warning("UI: font '{}' is not installed, fontconfig offers '{}' ({}); Chinese text may show boxes",
                     kCjkFamily, cjk->family, cjk->file);
    // Merging the same file twice only wastes atlas space.
    const bool mergeCjk = cjk && (!latin || cjk->file != latin->file);

    auto addFont = [&](float px) -> ImFont* {
        if (!latin) return nullptr;
        ImFontConfig config;
        config.FontNo = latin->index;
        config.OversampleH = 1;
        config.PixelSnapH = true;
        ImFont* font = atlas.AddFontFromFileTTF(latin->file.c_str(), px, &config, kLatinRanges);
        if (font && mergeCjk) {
            ImFontConfig merge;
            merge.MergeMode = true;
            // A .ttc holds several faces; fontconfig says which one matched.
            merge.FontNo = cjk->index;
            merge.OversampleH = 1;
            merge.PixelSnapH = true;
            atlas.AddFontFromFileTTF(cjk->file.c_str(), px, &merge, CjkRanges(atlas));
        }
        return font;
    };
    mFonts.regular = addFont(kRegularFontPx);
    mFonts.large = addFont(kLargeFontPx);
    mFonts.regularSize = kRegularFontPx;
    mFonts.largeSize = kLargeFontPx;
    if (!mFonts.regular) {
        Log::Error("UI: no font for '{}' found through fontconfig; using the built-in fallback font", kLatinFamily);
        atlas.Clear();
        mFonts.regular = atlas.AddFontDefault();
        mFonts.regularSize = 13.0f;
        mFonts.large = nullptr;
    } else {
        mLatinFile = latin->file;
        if (mergeCjk) mCjkFile = cjk->file;
        Log::Info("UI fonts: {} ({}), CJK glyphs from {} ({} #{})", latin->family, latin->file,
                  mergeCjk ? cjk->family : std::string("none"), mergeCjk ? cjk->file : std::string("-"),
                  mergeCjk ? cjk->index : 0);
    }
    if (!atlas.Build()) return Fail(error, "cannot build the font atlas");
    if (!mPass->UploadFontAtlas(atlas)) return Fail(error, "cannot upload the font atlas");
    io.FontDefault = mFonts.regular;
    return true;
}

UiLayer::~UiLayer() {
    mPainter.reset();
    mPass.reset();
    if (mContext) ImGui::DestroyContext(mContext);
}

void UiLayer::BeginFrame(glm::ivec2 drawableSize, float unscaledDeltaSecs) {
    ImGui::SetCurrentContext(mContext);
    if (mInFrame) ImGui::EndFrame(); // a frame begun but never ended: drop it
    ImGuiIO& io = ImGui::GetIO();
    mFrameSize = glm::max(drawableSize, glm::ivec2(1));
    io.DisplaySize = ImVec2(static_cast<float>(mFrameSize.x), static_cast<float>(mFrameSize.y));
    io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    // ImGui refuses a zero delta.
    io.DeltaTime = unscaledDeltaSecs > 0.0f ? unscaledDeltaSecs : 1.0f / 60.0f;
    const Input& input = Input::Instance();
    io.MousePos = ImVec2(input.PointerPosition().x, input.PointerPosition().y);
    // A tap that went down and up within the frame still counts as a click.
    io.MouseDown[0] = input.PointerHeld() || input.PointerPressed();
    io.MouseWheel = input.ScrollDelta().y;
    io.MouseWheelH = input.ScrollDelta().x;
    ImGui::NewFrame();
    mInFrame = true;
    // The game's 2D goes on the background list so developer windows made
    // with ImGui widgets stay above it.
    mPainter.emplace(ImGui::GetBackgroundDrawList(), mFonts);
}

Painter2D& UiLayer::Painter() {
    if (!mInFrame) BeginFrame(mFrameSize, 0.0f);
    return *mPainter;
}

void UiLayer::EndFrame() {
    if (!mInFrame) return;
    ImGui::SetCurrentContext(mContext);
    ImGui::Render();
    mInFrame = false;
    mPainter.reset();
    mPass->Render(*ImGui::GetDrawData(), mFrameSize);
}

glm::vec2 UiLayer::MeasureText(std::string_view utf8, float px) const {
    return Painter2D::MeasureText(mFonts, utf8, px);
}

bool UiLayer::HasGlyphs(const std::string& utf8) const {
    ImFont* font = mFonts.regular;
    if (!font) return false;
    const char* text = utf8.c_str();
    const char* end = text + utf8.size();
    while (text < end) {
        unsigned int codepoint = 0;
        const int length = ImTextCharFromUtf8(&codepoint, text, end);
        if (length <= 0) return false;
        text += length;
        if (codepoint == '\n') continue;
        // Beyond the 16-bit range ImGui substitutes the replacement glyph,
        // which would look like a match.
        if (codepoint == IM_UNICODE_CODEPOINT_INVALID || codepoint > IM_UNICODE_CODEPOINT_MAX) return false;
        if (!font->FindGlyphNoFallback(static_cast<ImWchar>(codepoint))) return false;
    }
    return true;
}

} // namespace Engine
