#pragma once

#include "backend/ui/GlyphPages.h"
#include "backend/ui/RunBatcher.h"
#include "backend/ui/UiPictureCache.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct ImDrawCmd;
struct ImDrawData;
struct ImDrawList;
struct ImFontAtlas;

namespace Engine {

// Draws ImGui's draw data into framebuffer 0 with the GL 3.3 core context,
// using our own small shader rather than a bundled loader.
class ImGuiGlPass : public GlyphPageSink {
public:
    static std::unique_ptr<ImGuiGlPass> Create(std::string* error = nullptr);
    ~ImGuiGlPass() override;
    ImGuiGlPass(const ImGuiGlPass&) = delete;
    ImGuiGlPass& operator=(const ImGuiGlPass&) = delete;

    // Builds the atlas (an 8-bit coverage texture shown as white with alpha)
    // and hands its texture to ImGui. The texture is made at least
    // `height` rows tall, the atlas' coordinates scaled to match, so glyphs
    // can be added below what ImGui baked.
    bool UploadFontAtlas(ImFontAtlas& atlas, int height);
    uint32_t FontTexture() const { return mFontTexture; }

    // The glyph pages after the atlas: coverage textures like it, owned here.
    uint32_t CreatePage(int side) override;
    void Upload(uint32_t page, int x, int y, int w, int h, const uint8_t* pixels) override;
    // Draws the frame; the groups of `grouped` (one of the data's lists)
    // that stand still are copied from their kept pictures.
    void Render(const ImDrawData& data, glm::ivec2 framebufferSize, const ImDrawList* grouped = nullptr,
                const std::vector<PictureGroup>& groups = {});
    UiPictureCache& PictureCache() { return mCache; }
    // Draw calls made since the start, into the screen and into the
    // pictures' atlas: what the driver is handed per frame.
    uint64_t DrawCalls() const { return mDrawCalls; }
    // Screen pixels copied from kept pictures since the start: on a
    // software rasteriser each costs about what a drawn one does.
    uint64_t CopiedPixels() const { return mCopiedPixels; }

private:
    ImGuiGlPass() = default;

    // A command, or the part of it within one group.
    struct Piece {
        int cmd = 0;
        unsigned first = 0; // indices from the command's own offset
        unsigned count = 0;
        int group = -1;     // into the groups given to Render; -1 for none
    };
    // One group this frame: how it is drawn and where its picture is.
    struct GroupUse {
        UiPictureCache::Use use = UiPictureCache::Use::Direct;
        UiPictureCache::Rect bounds;
        UiPictureCache::Rect slot;
        size_t firstPiece = 0;
        size_t endPiece = 0;
    };
    void CutPieces(const ImDrawList& list, const std::vector<PictureGroup>& groups);
    void DecideGroups(const ImDrawList& list, const std::vector<PictureGroup>& groups, glm::ivec2 framebufferSize);
    // Merges neighbouring pieces that are drawn directly, for fewer draws.
    void JoinDirectPieces();
    // Draws the groups that need it into their atlas slots.
    void DrawPictures(const ImDrawList& list);
    void DrawPiece(const ImDrawList& list, size_t piece);
    void QueueCopy(const GroupUse& group);
    void FlushCopies();
    bool EnsureAtlas();
    void SetProjection(float left, float right, float top, float bottom);
    // One draw of consecutive indices in mOrdered with one program.
    struct Draw {
        size_t first = 0;
        unsigned count = 0;
        bool solid = false;
    };
    // Lays out a list's indices in drawing order: within a command on the
    // font atlas, solid fills (the untextured program) and glyphs (the
    // textured one) are batched as far as overlaps allow.
    void Order(const ImDrawList& list);
    // Runs of triangles of one kind within a piece, with their boxes.
    void SplitRuns(const ImDrawList& list, const Piece& piece);
    // The blend, scissor, programs and buffers the list is drawn with.
    void BindState(const ImDrawData& data, glm::ivec2 framebufferSize);
    void UseProgram(bool solid);

    RunBatcher mBatcher;
    std::vector<RunBatcher::Run> mRuns;
    std::vector<std::pair<unsigned, unsigned>> mRunRanges; // first index, count within the command
    std::vector<uint16_t> mOrdered; // ImDrawIdx, checked where it is filled
    std::vector<Draw> mDraws;
    std::vector<std::pair<size_t, size_t>> mPieceDraws; // per piece: its draws in mDraws, [first, last)
    std::vector<Piece> mPieces;
    std::vector<GroupUse> mGroupUses;
    std::vector<uint8_t> mKey;
    std::vector<bool> mCallbackIn; // per group
    glm::vec2 mDisplayPos{0.0f};
    int mFramebufferHeight = 0;
    float mProjection[16] = {};     // the screen's
    float mLastProjection[16] = {}; // the one set last
    int mCopyTextureLoc = -1;
    uint64_t mDrawCalls = 0;
    uint64_t mCopiedPixels = 0;

    UiPictureCache mCache;
    uint32_t mAtlas = 0;
    uint32_t mAtlasFramebuffer = 0;
    uint32_t mCopyProgram = 0;
    int mCopyProjectionLoc = -1;
    uint32_t mCopyVao = 0;
    uint32_t mCopyBuffer = 0;
    std::vector<float> mCopies; // x, y, u, v per corner, six corners a picture

    std::vector<uint32_t> mGlyphPages;
    uint32_t mProgram = 0;
    uint32_t mSolidProgram = 0;
    int mCurrentSolid = -1; // which program is bound during Render, -1 for none
    float mWhiteU = -1.0f;
    float mWhiteV = -1.0f;
    int mSolidProjectionLoc = -1;
    uint32_t mVao = 0;
    uint32_t mVertexBuffer = 0;
    uint32_t mIndexBuffer = 0;
    uint32_t mFontTexture = 0;
    int mProjectionLoc = -1;
    int mTextureLoc = -1;
};

} // namespace Engine
