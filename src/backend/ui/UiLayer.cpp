#include "backend/ui/UiLayer.h"

#include "backend/ui/FontLocator.h"
#include "backend/ui/GlyphCache.h"
#include "backend/ui/GlyphPages.h"
#include "backend/ui/ImGuiGlPass.h"
#include "platform/Log.h"
#include "platform/input/Input.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <glm/common.hpp>

#include <algorithm>
#include <vector>

namespace Engine {

namespace {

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

    // ImGui's own small font, for developer windows; its atlas is the first
    // glyph page, so text batches with the shapes that read its white pixel.
    ImFontAtlas& atlas = *io.Fonts;
    atlas.TexDesiredWidth = GlyphPages::kDefaultPageSide;
    ImFont* builtin = atlas.AddFontDefault();
    if (!atlas.Build()) return Fail(error, "cannot build the font atlas");
    const int bakedRows = atlas.TexHeight;
    if (!mPass->UploadFontAtlas(atlas, GlyphPages::kDefaultPageSide)) return Fail(error, "cannot upload the font atlas");
    atlas.ClearInputData();
    mPages = std::make_unique<GlyphPages>(*mPass);
    mPages->Adopt(mPass->FontTexture(), atlas.TexWidth, atlas.TexHeight, bakedRows + 1);
    io.FontDefault = builtin;

    const auto matches = FontLocator::FindAll({kLatinFamily, kCjkFamily});
    const std::optional<FontMatch>& latin = matches[0];
    const std::optional<FontMatch>& cjk = matches[1];
    if (latin && !latin->IsExact())
        Log::Warning("UI: font '{}' is not installed, fontconfig offers '{}' ({})", kLatinFamily, latin->family,
                     latin->file);
    if (cjk && !cjk->IsExact())
        Log::Warning("UI: font '{}' is not installed, fontconfig offers '{}' ({}); Chinese text may show boxes",
                     kCjkFamily, cjk->family, cjk->file);
    const std::vector<GlyphCache::Size> sizes = {{static_cast<int>(kRegularFontPx)}, {static_cast<int>(kLargeFontPx)}};
    // A .ttc holds several faces; fontconfig says which one matched.
    if (latin) mLatin = GlyphCache::Open(latin->file, latin->index, sizes, *mPages);
    // The same file twice would only repeat its glyphs.
    if (mLatin && cjk && cjk->file != latin->file) {
        // CJK glyphs hang from the Latin lines' ascent, sharing their baseline.
        const std::vector<GlyphCache::Size> joined = {{static_cast<int>(kRegularFontPx), mLatin->Baseline(0)},
                                                      {static_cast<int>(kLargeFontPx), mLatin->Baseline(1)}};
        mCjk = GlyphCache::Open(cjk->file, cjk->index, joined, *mPages);
    }
    mFonts.builtin = builtin;
    if (!mLatin) {
        Log::Error("UI: no font for '{}' found through fontconfig; using the built-in fallback font", kLatinFamily);
        mFonts.regularSize = builtin ? builtin->FontSize : 13.0f;
        mCjk.reset();
    } else {
        mFonts.latin = mLatin.get();
        mFonts.cjk = mCjk.get();
        mFonts.regularSize = kRegularFontPx;
        mFonts.largeSize = kLargeFontPx;
        mLatinFile = latin->file;
        if (mCjk) mCjkFile = cjk->file;
        Log::Info("UI fonts: {} ({}), CJK glyphs from {} ({} #{})", latin->family, latin->file,
                  mCjk ? cjk->family : std::string("none"), mCjk ? cjk->file : std::string("-"), mCjk ? cjk->index : 0);
    }
    return true;
}

UiLayer::~UiLayer() {
    mPainter.reset();
    mCjk.reset();
    mLatin.reset();
    mPages.reset();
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
    mGroups.clear();
    mPainter.emplace(ImGui::GetBackgroundDrawList(), mFonts, &mGroups);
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
    mPass->Render(*ImGui::GetDrawData(), mFrameSize, ImGui::GetBackgroundDrawList(), mGroups);
}

glm::vec2 UiLayer::MeasureText(std::string_view utf8, float px) const {
    return Painter2D::MeasureText(mFonts, utf8, px);
}

bool UiLayer::HasGlyphs(const std::string& utf8) const {
    if (!mLatin) return false;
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
        if (!mLatin->Has(codepoint) && !(mCjk && mCjk->Has(codepoint))) return false;
    }
    return true;
}

int UiLayer::GlyphPageCount() const { return mPages ? mPages->PageCount() : 0; }

UiPictureCache& UiLayer::PictureCache() { return mPass->PictureCache(); }

uint64_t UiLayer::DrawCalls() const { return mPass ? mPass->DrawCalls() : 0; }

uint64_t UiLayer::CopiedPixels() const { return mPass ? mPass->CopiedPixels() : 0; }

} // namespace Engine
