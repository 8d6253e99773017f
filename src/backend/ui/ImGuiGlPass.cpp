/*
 * Draws ImGui's lists with OpenGL and keeps unchanged groups of them as pictures in an atlas. For
 * each list, Render cuts the commands into pieces at group borders, lets the picture cache choose
 * between drawing and copying each group, reorders the indices into fewer draws, fills the atlas
 * and then walks the pieces in list order. Copies are queued and must be flushed before anything
 * is drawn directly, or the layering changes. mCurrentSolid, mProjection and mDisplayPos carry GL
 * state between the steps, and BindState sets them up. UploadFontAtlas has to come before Render,
 * as it records the white pixel that tells filled shapes from text.
 */
#include "backend/ui/ImGuiGlPass.h"

#include "backend/render/GlProgram.h"
#include "platform/Log.h"

#include <epoxy/gl.h>
#include <imgui.h>

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstddef>
#include <type_traits>

namespace Engine {

namespace {

static_assert(std::is_same_v<ImDrawIdx, uint16_t>, "the pass keeps ImGui's 16-bit indices");

// The pass blends premultiplied colour (ONE, ONE_MINUS_SRC_ALPHA): vertex
// colours are premultiplied here, and so is every texel, since pictures
// arrive straight from GlRenderer::CreateTexture and the font atlas reads as
// white with the coverage in alpha. One blend factor for colour and alpha is
// also the cheaper blend on a software rasteriser.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = aUv;
    vColour = vec4(aColour.rgb * aColour.a, aColour.a);
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Both factors are premultiplied, so their product is too. White at alpha 0.5 over a texel with
// coverage 0.5 gives 0.25 in all four channels.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
out vec4 oColour;
void main() {
    vec4 texel = texture(uTexture, vUv);
    oColour = vColour * vec4(texel.rgb * texel.a, texel.a);
}
)";

// Filled shapes (rectangles, rounded panels, the dimming mask) read the atlas'
// white pixel, so sampling it changes nothing; on a software rasteriser that
// sample is most of the cost of a full-screen blended quad.
const char* kSolidVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec4 aColour;
uniform mat4 uProjection;
out vec4 vColour;
void main() {
    vColour = vec4(aColour.rgb * aColour.a, aColour.a);
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// The solid vertex shader skips location 1 but keeps position at 0 and colour at 2, so both
// programs read the same vertex array.
const char* kSolidFragment = R"(#version 330 core
in vec4 vColour;
out vec4 oColour;
void main() { oColour = vColour; }
)";

// Rough costs on a software rasteriser, in pixels shaded: a triangle's set-up
// and a draw's, and a copied pixel (a texture read) against a filled one.
constexpr double kTriangleCostPx = 64.0;
// With these figures a draw weighs as much as the set-up of about 31 triangles.
constexpr double kDrawCostPx = 2000.0;
constexpr double kCopyCostPerPx = 1.5;

// Kept pictures hold premultiplied colour already and are copied texel for
// texel.
const char* kCopyVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uProjection;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Multiplying by alpha once more here would darken soft edges, since the atlas already holds
// premultiplied colour.
const char* kCopyFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 oColour;
void main() { oColour = texture(uTexture, vUv); }
)";

} // namespace

// Needs a current GL context. A program that fails to build is logged, its reason copied to error
// when the caller gave one, and null returned; the unique_ptr then destroys the half-built pass.
std::unique_ptr<ImGuiGlPass> ImGuiGlPass::Create(std::string* error) {
    std::unique_ptr<ImGuiGlPass> pass(new ImGuiGlPass());
    std::string reason;
    pass->mProgram = GlProgram::Build("ui", kVertex, kFragment, &reason);
    if (!pass->mProgram) {
        Log::Error("UI: {}", reason);
        if (error) *error = reason;
        return nullptr;
    }
    pass->mSolidProgram = GlProgram::Build("ui solid", kSolidVertex, kSolidFragment, &reason);
    if (!pass->mSolidProgram) {
        Log::Error("UI: {}", reason);
        if (error) *error = reason;
        return nullptr;
    }
    pass->mCopyProgram = GlProgram::Build("ui copy", kCopyVertex, kCopyFragment, &reason);
    if (!pass->mCopyProgram) {
        Log::Error("UI: {}", reason);
        if (error) *error = reason;
        return nullptr;
    }
    pass->mCopyProjectionLoc = glGetUniformLocation(pass->mCopyProgram, "uProjection");
    pass->mCopyTextureLoc = glGetUniformLocation(pass->mCopyProgram, "uTexture");
    glGenVertexArrays(1, &pass->mCopyVao);
    glGenBuffers(1, &pass->mCopyBuffer);
    // Copies have their own vertex format of four floats, x, y, u, v: 16 bytes a vertex with the
    // texture coordinates 8 bytes in. The attribute pointers remember the buffer bound at this
    // moment, so it is bound first.
    glBindVertexArray(pass->mCopyVao);
    glBindBuffer(GL_ARRAY_BUFFER, pass->mCopyBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<void*>(2 * sizeof(float)));
    glBindVertexArray(0);
    pass->mSolidProjectionLoc = glGetUniformLocation(pass->mSolidProgram, "uProjection");
    pass->mProjectionLoc = glGetUniformLocation(pass->mProgram, "uProjection");
    pass->mTextureLoc = glGetUniformLocation(pass->mProgram, "uTexture");
    glGenVertexArrays(1, &pass->mVao);
    glGenBuffers(1, &pass->mVertexBuffer);
    glGenBuffers(1, &pass->mIndexBuffer);
    glBindVertexArray(pass->mVao);
    glBindBuffer(GL_ARRAY_BUFFER, pass->mVertexBuffer);
    // The element buffer binding is part of the vertex array's state, so it is made while mVao is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, pass->mIndexBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
    glEnableVertexAttribArray(2);
    // Normalised bytes: 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);
    return pass;
}

// The GL context must still be current. The glyph pages made by CreatePage are owned here and go
// with the pass, so their ids must not be drawn with afterwards.
ImGuiGlPass::~ImGuiGlPass() {
    if (mFontTexture) glDeleteTextures(1, &mFontTexture);
    if (!mGlyphPages.empty()) glDeleteTextures(static_cast<GLsizei>(mGlyphPages.size()), mGlyphPages.data());
    glDeleteBuffers(1, &mVertexBuffer);
    glDeleteBuffers(1, &mIndexBuffer);
    glDeleteVertexArrays(1, &mVao);
    if (mProgram) glDeleteProgram(mProgram);
    if (mSolidProgram) glDeleteProgram(mSolidProgram);
    if (mCopyProgram) glDeleteProgram(mCopyProgram);
    if (mCopyBuffer) glDeleteBuffers(1, &mCopyBuffer);
    if (mCopyVao) glDeleteVertexArrays(1, &mCopyVao);
    if (mAtlasFramebuffer) glDeleteFramebuffers(1, &mAtlasFramebuffer);
    if (mAtlas) glDeleteTextures(1, &mAtlas);
}

namespace {

// Coverage in the red channel, read as white with that alpha: a quarter of
// the memory of RGBA, and like any other texture in the shader.
GLuint CoverageTexture(int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A stored 255 is sampled as opaque white and a stored 0 as white with alpha 0, so the
    // textured program needs no special case for text.
    const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    return texture;
}

} // namespace

// The page is remembered for deletion in the destructor. A failed creation returns 0, which
// GlyphPages::Add takes as having no page.
uint32_t ImGuiGlPass::CreatePage(int side) {
    const GLuint texture = CoverageTexture(side, side);
    if (texture) mGlyphPages.push_back(texture);
    return texture;
}

void ImGuiGlPass::Upload(uint32_t page, int x, int y, int w, int h, const uint8_t* pixels) {
    glBindTexture(GL_TEXTURE_2D, page);
    // Rows are tightly packed, while GL's default alignment is 4: a glyph 5 pixels wide would be
    // read as if its rows were 8 bytes apart, and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RED, GL_UNSIGNED_BYTE, pixels);
}

// Makes the texture at least height rows tall, leaving the rows below ImGui's own contents free
// for other glyphs. Returns false, with the earlier texture untouched, when ImGui yields no
// pixels. Calling it again replaces the texture.
bool ImGuiGlPass::UploadFontAtlas(ImFontAtlas& atlas, int height) {
    unsigned char* pixels = nullptr;
    int width = 0;
    int baked = 0;
    atlas.GetTexDataAsAlpha8(&pixels, &width, &baked);
    if (!pixels || width <= 0 || baked <= 0) {
        Log::Error("UI: the font atlas could not be built");
        return false;
    }
    const int rows = std::max(height, baked);
    if (mFontTexture) glDeleteTextures(1, &mFontTexture);
    mFontTexture = CoverageTexture(width, rows);
    Upload(mFontTexture, 0, 0, width, baked, pixels);
    if (rows != baked) {
        // ImGui's coordinates were made for its own height.
        const float scale = static_cast<float>(baked) / static_cast<float>(rows);
        // With 512 baked rows in a texture of 2048 the scale is 0.25, so a glyph edge at v 0.5,
        // row 256, moves to 0.125, which is still row 256.
        for (ImFont* font : atlas.Fonts)
            for (ImFontGlyph& glyph : font->Glyphs) {
                glyph.V0 *= scale;
                glyph.V1 *= scale;
            }
        atlas.TexUvWhitePixel.y *= scale;
        // Each entry holds two points, with x and z across and y and w down; only the vertical
        // ones change.
        for (ImVec4& line : atlas.TexUvLines) {
            line.y *= scale;
            line.w *= scale;
        }
        // Coordinates ImGui works out later from atlas pixels must use the new height too.
        atlas.TexHeight = rows;
        atlas.TexUvScale.y = 1.0f / static_cast<float>(rows);
    }
    // Read after the rescaling, because SplitRuns compares vertex coordinates with these values
    // exactly.
    mWhiteU = atlas.TexUvWhitePixel.x;
    mWhiteV = atlas.TexUvWhitePixel.y;
    // Draw commands carry this id back, and Order recognises the font atlas by it.
    atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(mFontTexture)));
    // The CPU copy is no longer needed once the GPU has it.
    atlas.ClearTexData();
    return true;
}

// The groups describe the one list passed as grouped, in rising order of first index; other lists
// are drawn without pictures. A null grouped matches no list.
void ImGuiGlPass::Render(const ImDrawData& data, glm::ivec2 framebufferSize, const ImDrawList* grouped,
                         const std::vector<PictureGroup>& groups) {
    // Counted even when nothing is drawn: the cache lets pictures go by
    // frames, and the textures they were drawn from are let go by frames.
    mCache.BeginFrame(framebufferSize);
    if (framebufferSize.x > 0 && framebufferSize.y > 0 && data.CmdListsCount > 0) {
        BindState(data, framebufferSize);
        for (int n = 0; n < data.CmdListsCount; ++n) {
            const ImDrawList* list = data.CmdLists[n];
            // With the cache switched off, cutting at group borders would add draws and gain
            // nothing.
            const bool withGroups = list == grouped && !groups.empty() && mCache.Enabled();
            static const std::vector<PictureGroup> kNoGroups;
            CutPieces(*list, withGroups ? groups : kNoGroups);
            // Emptied for lists without groups too, so that the uses of an earlier list are not
            // applied to this one's pieces.
            mGroupUses.clear();
            if (withGroups) {
                DecideGroups(*list, groups, framebufferSize);
                JoinDirectPieces();
            }
            // Comes after joining, because mPieceDraws is indexed by piece number and joining
            // renumbers the pieces.
            Order(*list);
            // Goes up once per list and serves both the atlas and the screen. The upload lands in
            // the buffers BindState left bound.
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->VtxBuffer.Size) * sizeof(ImDrawVert),
                         list->VtxBuffer.Data, GL_STREAM_DRAW);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mOrdered.size() * sizeof(ImDrawIdx)),
                         mOrdered.data(), GL_STREAM_DRAW);
            if (withGroups) {
                // The atlas must be filled before the first piece is drawn, since copies read from
                // it. Doing so changes the framebuffer, viewport, scissor and projection, hence
                // the BindState that follows.
                DrawPictures(*list);
                BindState(data, framebufferSize);
            }
            int copied = -1; // the last group queued for copying
            for (size_t p = 0; p < mPieces.size(); ++p) {
                const int group = mPieces[p].group;
                if (group >= 0 && static_cast<size_t>(group) < mGroupUses.size() &&
                    mGroupUses[static_cast<size_t>(group)].use != UiPictureCache::Use::Direct) {
                    // A group may span several pieces, but its picture holds them all, so it is
                    // queued at the first and the rest are skipped.
                    if (copied != group) QueueCopy(mGroupUses[static_cast<size_t>(group)]);
                    copied = group;
                    continue;
                }
                // Pictures queued so far lie beneath this piece and have to reach the screen
                // first.
                FlushCopies();
                const ImDrawCmd& cmd = list->CmdBuffer[mPieces[p].cmd];
                if (cmd.UserCallback) {
                    // ImDrawCallback_ResetRenderState is a marker value and not a function to
                    // call; the BindState below is the reset it asks for.
                    if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
                    // A callback (a model drawn in its rectangle) leaves GL as it
                    // needs it; the rest of the list needs ours back.
                    BindState(data, framebufferSize);
                    continue;
                }
                DrawPiece(*list, p);
            }
            // Pictures at the end of the list have no later piece to flush them.
            FlushCopies();
            BindState(data, framebufferSize);
        }
        // Code outside the pass may change the program, so the next UseProgram must not rely on
        // the remembered one.
        mCurrentSolid = -1;
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        glBindVertexArray(0);
    }
    mCache.EndFrame();
}

// Draws one piece straight to the screen, relying on Order for its draws and on BindState for the
// display offset and framebuffer height.
void ImGuiGlPass::DrawPiece(const ImDrawList& list, size_t p) {
    const Piece& piece = mPieces[p];
    const ImDrawCmd& cmd = list.CmdBuffer[piece.cmd];
    const float clipMinX = cmd.ClipRect.x - mDisplayPos.x, clipMinY = cmd.ClipRect.y - mDisplayPos.y;
    const float clipMaxX = cmd.ClipRect.z - mDisplayPos.x, clipMaxY = cmd.ClipRect.w - mDisplayPos.y;
    // An empty or inverted clip shows nothing, and GL rejects a negative scissor size.
    if (clipMaxX <= clipMinX || clipMaxY <= clipMinY) return;
    // GL counts scissor rows from the bottom. In a framebuffer 1000 high, a clip from y 100 to 300
    // becomes a scissor at 700, 200 high.
    glScissor(static_cast<GLint>(clipMinX), static_cast<GLint>(static_cast<float>(mFramebufferHeight) - clipMaxY),
              static_cast<GLsizei>(clipMaxX - clipMinX), static_cast<GLsizei>(clipMaxY - clipMinY));
    const auto texture = static_cast<GLuint>(reinterpret_cast<uintptr_t>(cmd.GetTexID()));
    glBindTexture(GL_TEXTURE_2D, texture);
    constexpr GLenum kIndexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    // A half-open range in mDraws; it is empty for callbacks and pieces without indices.
    const auto [first, last] = mPieceDraws[p];
    for (size_t d = first; d < last; ++d) {
        const Draw& draw = mDraws[d];
        UseProgram(draw.solid);
        ++mDrawCalls;
        // Indices are relative to the command's VtxOffset. Adding it here lets 16-bit indices
        // serve a list with more than 65536 vertices.
        glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(draw.count), kIndexType,
                                 reinterpret_cast<void*>(draw.first * sizeof(ImDrawIdx)),
                                 static_cast<GLint>(cmd.VtxOffset));
    }
}

// Leaves pieces that lie within one command and belong to at most one group, in list order. A
// group lasts until the next one starts, across commands if need be; pieces before the first group
// get -1. A command of 12 indices at offset 0 with groups starting at 0 and 6 gives two pieces of
// 6.
void ImGuiGlPass::CutPieces(const ImDrawList& list, const std::vector<PictureGroup>& groups) {
    mPieces.clear();
    size_t next = 0; // the first group starting after the current index
    int group = -1;
    for (int c = 0; c < list.CmdBuffer.Size; ++c) {
        const ImDrawCmd& cmd = list.CmdBuffer[c];
        unsigned at = 0;
        // The body runs at least once, so a callback, which has no indices, still gets a piece and
        // keeps its place in the order.
        do {
            const unsigned index = cmd.IdxOffset + at;
            // A command without indices standing exactly where a group starts stays with the group
            // before it. Groups sharing a first index are all stepped over here, and the last of
            // them gets the piece.
            while (next < groups.size() && groups[next].firstIndex <= index &&
                   (groups[next].firstIndex < index || cmd.ElemCount > 0)) {
                group = static_cast<int>(next);
                ++next;
            }
            // Up to where the next group starts, within this command.
            unsigned count = cmd.ElemCount - at;
            // The next group starts beyond index after the loop above, so count stays above zero
            // for a command with indices and the cutting advances.
            if (next < groups.size() && groups[next].firstIndex < cmd.IdxOffset + cmd.ElemCount)
                count = groups[next].firstIndex - index;
            mPieces.push_back({c, at, count, group});
            at += count;
        } while (at < cmd.ElemCount);
    }
}

// Works out, for each group that can stand alone, a key, its pixel bounds and whether a copy would
// be cheaper, then lets the cache decide. Groups passed over keep the default GroupUse.
void ImGuiGlPass::DecideGroups(const ImDrawList& list, const std::vector<PictureGroup>& groups,
                               glm::ivec2 framebufferSize) {
    mGroupUses.assign(groups.size(), GroupUse{});
    // Records each group's pieces as a half-open range. Since the end is a piece number plus one,
    // an end of 0 means the group has no piece.
    for (size_t p = 0; p < mPieces.size(); ++p) {
        const int g = mPieces[p].group;
        if (g < 0) continue;
        GroupUse& use = mGroupUses[static_cast<size_t>(g)];
        if (use.endPiece == 0) use.firstPiece = p;
        use.endPiece = p + 1;
    }
    mCallbackIn.assign(groups.size(), false);
    for (const Piece& piece : mPieces)
        if (piece.group >= 0 && list.CmdBuffer[piece.cmd].UserCallback) mCallbackIn[static_cast<size_t>(piece.group)] = true;
    const ImDrawVert* vertices = list.VtxBuffer.Data;
    const auto vertexCount = static_cast<uint32_t>(list.VtxBuffer.Size);
    for (size_t g = 0; g < groups.size(); ++g) {
        GroupUse& use = mGroupUses[g];
        if (use.endPiece == 0 || groups[g].id == 0) continue;
        const uint32_t firstVertex = groups[g].firstVertex;
        // A group's vertices run up to the next group's first one, and the last group's to the end
        // of the list.
        const uint32_t endVertex = g + 1 < groups.size() ? groups[g + 1].firstVertex : vertexCount;
        // A callback draws to the screen itself, so its group, and the one
        // after it (the callback may sit on their border), keep the
        // screen's order by being drawn there too.
        bool plain = firstVertex <= endVertex && endVertex <= vertexCount && !mCallbackIn[g] &&
                     !(g > 0 && mCallbackIn[g - 1]);
        if (!plain) continue;

        // The key: the screen, each piece's texture, clip and indices (from
        // the group's first vertex), and the vertices themselves.
        mKey.clear();
        // Raw bytes are appended, so even a shift by a fraction of a pixel gives a different key.
        auto put = [this](const void* bytes, size_t size) {
            const auto* b = static_cast<const uint8_t*>(bytes);
            mKey.insert(mKey.end(), b, b + size);
        };
        put(&framebufferSize, sizeof(framebufferSize));
        // The box starts inside out, so the first point replaces both corners. If no piece leaves
        // anything visible, it stays that way and the test after rounding skips the group.
        glm::vec2 lo(1e30f), hi(-1e30f);
        // What drawing it costs a software rasteriser, in pixels shaded:
        // its triangles' area, and a setup per triangle and per draw.
        double directCost = 0.0;
        for (size_t p = use.firstPiece; p < use.endPiece && plain; ++p) {
            const Piece& piece = mPieces[p];
            const ImDrawCmd& cmd = list.CmdBuffer[piece.cmd];
            const auto texture = reinterpret_cast<uintptr_t>(cmd.GetTexID());
            put(&texture, sizeof(texture));
            put(&cmd.ClipRect, sizeof(cmd.ClipRect));
            put(&piece.count, sizeof(piece.count));
            glm::vec2 pieceLo(1e30f), pieceHi(-1e30f);
            const ImDrawIdx* indices = list.IdxBuffer.Data + cmd.IdxOffset + piece.first;
            for (unsigned i = 0; i < piece.count; ++i) {
                const uint32_t vertex = cmd.VtxOffset + indices[i];
                if (vertex < firstVertex || vertex >= endVertex) {
                    plain = false; // reaches outside its group: not a picture of its own
                    break;
                }
                // Counted from the group's start, so vertices added earlier in the list do not
                // change the key: vertex 130 of a group starting at 120 is stored as 10.
                const uint32_t local = vertex - firstVertex;
                put(&local, sizeof(local));
                const glm::vec2 at(vertices[vertex].pos.x, vertices[vertex].pos.y);
                pieceLo = glm::min(pieceLo, at);
                pieceHi = glm::max(pieceHi, at);
                // Every third index closes a triangle, whose area is half the cross product of two
                // edges. Corners (0, 0), (100, 0) and (100, 50) give 2500, plus 64 for set-up.
                if (i % 3 == 2) {
                    const ImVec2 a = vertices[cmd.VtxOffset + indices[i - 2]].pos;
                    const ImVec2 b = vertices[cmd.VtxOffset + indices[i - 1]].pos;
                    directCost += 0.5 * std::abs(static_cast<double>((b.x - a.x) * (at.y - a.y) - (b.y - a.y) * (at.x - a.x))) +
                                  kTriangleCostPx;
                }
            }
            directCost += kDrawCostPx;
            // Nothing is drawn outside the piece's clip.
            pieceLo = glm::max(pieceLo, glm::vec2(cmd.ClipRect.x, cmd.ClipRect.y) - glm::vec2(mDisplayPos.x, mDisplayPos.y));
            pieceHi = glm::min(pieceHi, glm::vec2(cmd.ClipRect.z, cmd.ClipRect.w) - glm::vec2(mDisplayPos.x, mDisplayPos.y));
            if (pieceLo.x < pieceHi.x && pieceLo.y < pieceHi.y) {
                lo = glm::min(lo, pieceLo);
                hi = glm::max(hi, pieceHi);
            }
        }
        // The inner break leaves just one piece; this drops the whole group before its incomplete
        // key is used.
        if (!plain) continue;
        // Positions go in as they are on the screen, so a group that has moved counts as changed.
        put(vertices + firstVertex, static_cast<size_t>(endVertex - firstVertex) * sizeof(ImDrawVert));
        // Rounded outwards to keep partly covered edge pixels, then cut to the framebuffer: 10.3
        // to 20.2 becomes 10 to 21, a width of 11.
        lo = glm::max(glm::floor(lo), glm::vec2(0.0f));
        hi = glm::min(glm::ceil(hi), glm::vec2(framebufferSize));
        if (!(lo.x < hi.x && lo.y < hi.y)) continue;
        use.bounds = {static_cast<int>(lo.x), static_cast<int>(lo.y), static_cast<int>(hi.x - lo.x),
                      static_cast<int>(hi.y - lo.y)};
        // A picture of 200 by 100 costs 30000 to copy. One draw of two triangles filling it costs
        // 20000 + 128 + 2000 = 22128, so drawing is cheaper; filled three times over in one draw
        // it costs 62384 and copying wins.
        const double copyCost = kCopyCostPerPx * static_cast<double>(use.bounds.w) * use.bounds.h;
        use.use = mCache.Decide(groups[g].id, mKey, use.bounds, directCost > copyCost, &use.slot);
    }
}

// Packs mPieces in place: out never passes p, so a piece is read before its place is overwritten.
// It needs the decisions from DecideGroups, since pieces of a group kept as a picture must stay
// apart.
void ImGuiGlPass::JoinDirectPieces() {
    auto direct = [this](const Piece& piece) {
        return piece.group < 0 || static_cast<size_t>(piece.group) >= mGroupUses.size() ||
               mGroupUses[static_cast<size_t>(piece.group)].use == UiPictureCache::Use::Direct;
    };
    // Groups drawn directly side by side within one command batch together
    // again, as they would without pictures.
    size_t out = 0;
    for (size_t p = 0; p < mPieces.size(); ++p) {
        const Piece piece = mPieces[p];
        if (out > 0) {
            Piece& last = mPieces[out - 1];
            // Both the same command and touching index ranges are required, as a piece has one
            // clip, one texture and one run of indices.
            if (direct(last) && direct(piece) && last.cmd == piece.cmd && last.first + last.count == piece.first) {
                last.count += piece.count;
                continue;
            }
        }
        mPieces[out++] = piece;
    }
    mPieces.resize(out);
    // Joining shifts piece numbers, so the ranges are rebuilt for the groups with pictures. If
    // pieces 0 and 1 were joined, a picture at piece 2 is now at 1. Direct groups are left with
    // empty ranges.
    for (GroupUse& use : mGroupUses) use.firstPiece = use.endPiece = 0;
    for (size_t p = 0; p < mPieces.size(); ++p) {
        if (direct(mPieces[p])) continue;
        GroupUse& use = mGroupUses[static_cast<size_t>(mPieces[p].group)];
        if (use.endPiece == 0) use.firstPiece = p;
        use.endPiece = p + 1;
    }
}

// Makes the atlas on first need, with the framebuffer's name serving as the sign that it exists.
// On failure both names return to 0 and the cache is switched off, so later lists are not grouped
// and the attempt is not repeated for them.
bool ImGuiGlPass::EnsureAtlas() {
    if (mAtlasFramebuffer) return true;
    const int side = mCache.AtlasSide();
    glGenTextures(1, &mAtlas);
    glBindTexture(GL_TEXTURE_2D, mAtlas);
    // Copied pixel for pixel: nothing to filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &mAtlasFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, mAtlasFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mAtlas, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Log::Error("UI: the interface's picture atlas cannot be drawn into; drawing everything directly");
        glDeleteFramebuffers(1, &mAtlasFramebuffer);
        glDeleteTextures(1, &mAtlas);
        mAtlasFramebuffer = mAtlas = 0;
        mCache.SetEnabled(false);
        return false;
    }
    return true;
}

// Redraws into the atlas the groups marked Draw; groups merely copied this time are left as they
// are. It relies on the buffers already uploaded and on the draws made by Order, and leaves the
// screen's viewport and projection for BindState to restore.
void ImGuiGlPass::DrawPictures(const ImDrawList& list) {
    bool any = false;
    for (const GroupUse& use : mGroupUses) any = any || use.use == UiPictureCache::Use::Draw;
    if (!any) return;
    if (!EnsureAtlas()) {
        // Order has prepared draws for every piece, so the groups can go straight to the screen
        // without further work.
        for (GroupUse& use : mGroupUses) use.use = UiPictureCache::Use::Direct;
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, mAtlasFramebuffer);
    const int side = mCache.AtlasSide();
    glViewport(0, 0, side, side);
    for (const GroupUse& use : mGroupUses) {
        if (use.use != UiPictureCache::Use::Draw) continue;
        const UiPictureCache::Rect& b = use.bounds;
        const UiPictureCache::Rect& s = use.slot;
        // The slot holds the bounds the way the screen would, bottom row
        // first, so the copy is a plain offset; beyond the slot is
        // another picture's.
        glViewport(s.x, s.y, s.w, s.h);
        // glClear is limited by the scissor and not by the viewport; without this line it would
        // wipe the neighbouring pictures.
        glScissor(s.x, s.y, s.w, s.h);
        // Starting from transparent black, the blending leaves premultiplied colour with its
        // alpha. Laid over the screen later, that gives what the layers would have given one by
        // one, apart from rounding.
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        // The bounds are projected onto the slot's viewport, so the group's own corner, not the
        // screen's, lands at the slot's edge.
        SetProjection(static_cast<float>(b.x) + mDisplayPos.x, static_cast<float>(b.x + b.w) + mDisplayPos.x,
                      static_cast<float>(b.y) + mDisplayPos.y, static_cast<float>(b.y + b.h) + mDisplayPos.y);
        for (size_t p = use.firstPiece; p < use.endPiece; ++p) {
            const ImDrawCmd& cmd = list.CmdBuffer[mPieces[p].cmd];
            const float clipMinX = cmd.ClipRect.x - mDisplayPos.x, clipMinY = cmd.ClipRect.y - mDisplayPos.y;
            const float clipMaxX = cmd.ClipRect.z - mDisplayPos.x, clipMaxY = cmd.ClipRect.w - mDisplayPos.y;
            // The clip in the slot, cut to it.
            const int x0 = std::max(s.x, s.x + static_cast<int>(clipMinX) - b.x);
            const int x1 = std::min(s.x + s.w, s.x + static_cast<int>(clipMaxX) - b.x);
            // Rows run upwards in the slot. With the slot at y 0, bounds from 100 to 160 and a
            // clip from 110 to 150, the scissor covers rows 10 to 50: ten pixels are cut off at
            // either end.
            const int y0 = std::max(s.y, s.y + (b.y + b.h) - static_cast<int>(clipMaxY));
            const int y1 = std::min(s.y + s.h, s.y + (b.y + b.h) - static_cast<int>(clipMinY));
            // This piece's clip misses the slot, so it adds nothing to the picture.
            if (x1 <= x0 || y1 <= y0) continue;
            glScissor(x0, y0, x1 - x0, y1 - y0);
            const auto texture = static_cast<GLuint>(reinterpret_cast<uintptr_t>(cmd.GetTexID()));
            glBindTexture(GL_TEXTURE_2D, texture);
            constexpr GLenum kIndexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
            const auto [first, last] = mPieceDraws[p];
            for (size_t d = first; d < last; ++d) {
                const Draw& draw = mDraws[d];
                // SetProjection gave both programs this picture's projection, so either can be
                // switched to in the middle of it.
                UseProgram(draw.solid);
                ++mDrawCalls;
                glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(draw.count), kIndexType,
                                         reinterpret_cast<void*>(draw.first * sizeof(ImDrawIdx)),
                                         static_cast<GLint>(cmd.VtxOffset));
            }
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Adds the picture's quad as two triangles in ImGui's coordinates; nothing is drawn until
// FlushCopies. In an atlas of side 1024, a slot at x 256 that is 128 wide spans u 0.25 to 0.375.
void ImGuiGlPass::QueueCopy(const GroupUse& group) {
    const float side = static_cast<float>(mCache.AtlasSide());
    const UiPictureCache::Rect& b = group.bounds;
    const UiPictureCache::Rect& s = group.slot;
    const float x0 = static_cast<float>(b.x) + mDisplayPos.x, x1 = x0 + static_cast<float>(b.w);
    const float y0 = static_cast<float>(b.y) + mDisplayPos.y, y1 = y0 + static_cast<float>(b.h);
    // The slot's top row is its last.
    const float u0 = static_cast<float>(s.x) / side, u1 = static_cast<float>(s.x + s.w) / side;
    // The screen's upper edge therefore takes the higher v: a slot at y 0, 256 high, in an atlas
    // of 1024 has 0.25 at the top and 0 at the bottom.
    const float vTop = static_cast<float>(s.y + s.h) / side, vBottom = static_cast<float>(s.y) / side;
    const float corners[6][4] = {{x0, y0, u0, vTop}, {x1, y0, u1, vTop}, {x1, y1, u1, vBottom},
                                 {x0, y0, u0, vTop}, {x1, y1, u1, vBottom}, {x0, y1, u0, vBottom}};
    for (const auto& corner : corners) mCopies.insert(mCopies.end(), corner, corner + 4);
    mCopiedPixels += static_cast<uint64_t>(b.w) * static_cast<uint64_t>(b.h);
}

// Draws all queued quads in one call, with the premultiplied blending BindState set up, and does
// nothing when the queue is empty.
void ImGuiGlPass::FlushCopies() {
    if (mCopies.empty()) return;
    // The scissor still holds some earlier piece's clip, which would cut the quads. Their own
    // clips were applied when the pictures were drawn.
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(mCopyProgram);
    // SetProjection does not reach the copy program, so it gets the screen's projection here.
    glUniformMatrix4fv(mCopyProjectionLoc, 1, GL_FALSE, mProjection);
    glUniform1i(mCopyTextureLoc, 0);
    glBindTexture(GL_TEXTURE_2D, mAtlas);
    glBindVertexArray(mCopyVao);
    glBindBuffer(GL_ARRAY_BUFFER, mCopyBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mCopies.size() * sizeof(float)), mCopies.data(),
                 GL_STREAM_DRAW);
    ++mDrawCalls;
    // Four floats make a vertex: two queued pictures are 48 floats, or 12 vertices.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(mCopies.size() / 4));
    mCopies.clear();
    // Back to the list's program and buffers.
    glBindVertexArray(mVao);
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    glEnable(GL_SCISSOR_TEST);
    // The copy program is current now, and neither 0 nor 1 stands for it; -1 makes the next
    // UseProgram bind its own.
    mCurrentSolid = -1;
}

// Sets the screen's state in full instead of relying on what was there, since callbacks and atlas
// drawing change it. It also refreshes the values DrawPiece and QueueCopy use.
void ImGuiGlPass::BindState(const ImDrawData& data, glm::ivec2 framebufferSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, framebufferSize.x, framebufferSize.y);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Premultiplied colour; over an opaque scene the surface alpha stays 1.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);

    mDisplayPos = glm::vec2(data.DisplayPos.x, data.DisplayPos.y);
    mFramebufferHeight = framebufferSize.y;
    SetProjection(data.DisplayPos.x, data.DisplayPos.x + data.DisplaySize.x, data.DisplayPos.y,
                  data.DisplayPos.y + data.DisplaySize.y);
    // mLastProjection is overwritten for each picture drawn into the atlas; this copy keeps the
    // screen's for FlushCopies.
    std::copy(std::begin(mLastProjection), std::end(mLastProjection), std::begin(mProjection));
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(mVao);
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    // Bound after mVao, because the binding is stored in whichever vertex array is current.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
}

// An orthographic projection in column order, taking left and right to -1 and 1 and top and bottom
// to 1 and -1. For a display 800 by 600 at the origin, the point (200, 150) lands at (-0.5, 0.5).
// An empty width or height would divide by zero.
void ImGuiGlPass::SetProjection(float left, float right, float top, float bottom) {
    const float projection[16] = {
        2.0f / (right - left), 0, 0, 0, 0, 2.0f / (top - bottom), 0, 0, 0, 0, -1.0f, 0,
        (right + left) / (left - right), (top + bottom) / (bottom - top), 0, 1.0f};
    std::copy(std::begin(projection), std::end(projection), std::begin(mLastProjection));
    // Uniforms belong to a program, so both need the matrix before UseProgram can switch freely
    // between them.
    glUseProgram(mSolidProgram);
    glUniformMatrix4fv(mSolidProjectionLoc, 1, GL_FALSE, projection);
    glUseProgram(mProgram);
    glUniformMatrix4fv(mProjectionLoc, 1, GL_FALSE, projection);
    glUniform1i(mTextureLoc, 0);
    // The textured program was bound last.
    mCurrentSolid = 0;
}

// Skips the GL call when the wanted program is already current, so whoever binds another program
// must update mCurrentSolid.
void ImGuiGlPass::UseProgram(bool solid) {
    if (mCurrentSolid == static_cast<int>(solid)) return;
    glUseProgram(solid ? mSolidProgram : mProgram);
    mCurrentSolid = static_cast<int>(solid);
}

// Builds the index buffer that is uploaded in place of ImGui's. Pieces on the font atlas are split
// into solid and textured runs that the batcher may gather; other pieces are copied whole as one
// textured draw. mPieceDraws links each piece to its draws.
void ImGuiGlPass::Order(const ImDrawList& list) {
    mOrdered.clear();
    mOrdered.reserve(static_cast<size_t>(list.IdxBuffer.Size));
    mDraws.clear();
    mPieceDraws.assign(mPieces.size(), {0, 0});
    for (size_t p = 0; p < mPieces.size(); ++p) {
        const Piece& piece = mPieces[p];
        const ImDrawCmd& cmd = list.CmdBuffer[piece.cmd];
        const size_t firstDraw = mDraws.size();
        const ImDrawIdx* indices = list.IdxBuffer.Data + cmd.IdxOffset + piece.first;
        auto copy = [&](unsigned first, unsigned count) {
            mOrdered.insert(mOrdered.end(), indices + first, indices + first + count);
        };
        const auto texture = static_cast<GLuint>(reinterpret_cast<uintptr_t>(cmd.GetTexID()));
        if (cmd.UserCallback || piece.count == 0) {
            // Nothing to draw.
        } else if (texture != mFontTexture || mFontTexture == 0) {
            // The start is a position in mOrdered, not in ImGui's own index buffer.
            mDraws.push_back({mOrdered.size(), piece.count, false});
            copy(0, piece.count);
        } else {
            SplitRuns(list, piece);
            mBatcher.Build(mRuns);
            for (const RunBatcher::Batch& batch : mBatcher.Batches()) {
                const size_t start = mOrdered.size();
                // The runs of a batch are laid end to end so one call can draw them: runs of 6 and
                // 12 indices copied from position 30 on make a draw of 18 starting at 30.
                for (uint32_t run : batch.runs) copy(mRunRanges[run].first, mRunRanges[run].second);
                mDraws.push_back({start, static_cast<unsigned>(mOrdered.size() - start), batch.solid});
            }
        }
        mPieceDraws[p] = {firstDraw, mDraws.size()};
    }
}

// Gathers neighbouring triangles of the same kind into runs, each with a bounding box for the
// batcher to test overlaps. A rectangle's 6 indices followed by 12 of text give a solid run at 0
// and a textured one at 6.
void ImGuiGlPass::SplitRuns(const ImDrawList& list, const Piece& piece) {
    mRuns.clear();
    mRunRanges.clear();
    const ImDrawCmd& cmd = list.CmdBuffer[piece.cmd];
    const ImDrawIdx* indices = list.IdxBuffer.Data + cmd.IdxOffset + piece.first;
    const ImDrawVert* vertices = list.VtxBuffer.Data + cmd.VtxOffset;
    // Counted from the command's VtxOffset, as its indices are.
    const unsigned vertexCount = static_cast<unsigned>(list.VtxBuffer.Size) - cmd.VtxOffset;
    auto isWhite = [&](ImDrawIdx index) {
        const ImVec2 uv = vertices[index].uv;
        // An exact comparison works because filled shapes carry the white pixel's coordinates
        // copied, not computed.
        return uv.x == mWhiteU && uv.y == mWhiteV;
    };
    // One or two indices left over at the end form no triangle and are dropped.
    for (unsigned i = 0; i + 2 < piece.count; i += 3) {
        const ImDrawIdx a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // An index past the vertices is left to GL as it was given; it
        // overlaps everything, so nothing moves across it.
        const bool valid = a < vertexCount && b < vertexCount && c < vertexCount;
        const bool solid = valid && isWhite(a) && isWhite(b) && isWhite(c);
        glm::vec2 lo(-1e30f), hi(1e30f);
        if (valid) {
            lo = hi = glm::vec2(vertices[a].pos.x, vertices[a].pos.y);
            for (ImDrawIdx v : {b, c}) {
                const glm::vec2 p(vertices[v].pos.x, vertices[v].pos.y);
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
        }
        // A run grows only while the kind stays the same; its box widens to cover each triangle
        // added, so it can also take in empty space between them.
        if (!mRuns.empty() && mRuns.back().solid == solid) {
            mRuns.back().min = glm::min(mRuns.back().min, lo);
            mRuns.back().max = glm::max(mRuns.back().max, hi);
            mRunRanges.back().second += 3;
        } else {
            mRuns.push_back({solid, lo, hi});
            mRunRanges.emplace_back(i, 3u);
        }
    }
}

} // namespace Engine
