#include "backend/ui/ImGuiGlPass.h"

#include "backend/render/GlProgram.h"
#include "platform/Log.h"

#include <epoxy/gl.h>
#include <imgui.h>

#include <glm/common.hpp>

#include <algorithm>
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

const char* kSolidFragment = R"(#version 330 core
in vec4 vColour;
out vec4 oColour;
void main() { oColour = vColour; }
)";

} // namespace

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
    pass->mSolidProjectionLoc = glGetUniformLocation(pass->mSolidProgram, "uProjection");
    pass->mProjectionLoc = glGetUniformLocation(pass->mProgram, "uProjection");
    pass->mTextureLoc = glGetUniformLocation(pass->mProgram, "uTexture");
    glGenVertexArrays(1, &pass->mVao);
    glGenBuffers(1, &pass->mVertexBuffer);
    glGenBuffers(1, &pass->mIndexBuffer);
    glBindVertexArray(pass->mVao);
    glBindBuffer(GL_ARRAY_BUFFER, pass->mVertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, pass->mIndexBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);
    return pass;
}

ImGuiGlPass::~ImGuiGlPass() {
    if (mFontTexture) glDeleteTextures(1, &mFontTexture);
    if (!mGlyphPages.empty()) glDeleteTextures(static_cast<GLsizei>(mGlyphPages.size()), mGlyphPages.data());
    glDeleteBuffers(1, &mVertexBuffer);
    glDeleteBuffers(1, &mIndexBuffer);
    glDeleteVertexArrays(1, &mVao);
    if (mProgram) glDeleteProgram(mProgram);
    if (mSolidProgram) glDeleteProgram(mSolidProgram);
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
    const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    return texture;
}

} // namespace

uint32_t ImGuiGlPass::CreatePage(int side) {
    const GLuint texture = CoverageTexture(side, side);
    if (texture) mGlyphPages.push_back(texture);
    return texture;
}

void ImGuiGlPass::Upload(uint32_t page, int x, int y, int w, int h, const uint8_t* pixels) {
    glBindTexture(GL_TEXTURE_2D, page);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RED, GL_UNSIGNED_BYTE, pixels);
}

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
        for (ImFont* font : atlas.Fonts)
            for (ImFontGlyph& glyph : font->Glyphs) {
                glyph.V0 *= scale;
                glyph.V1 *= scale;
            }
        atlas.TexUvWhitePixel.y *= scale;
        for (ImVec4& line : atlas.TexUvLines) {
            line.y *= scale;
            line.w *= scale;
        }
        atlas.TexHeight = rows;
        atlas.TexUvScale.y = 1.0f / static_cast<float>(rows);
    }
    mWhiteU = atlas.TexUvWhitePixel.x;
    mWhiteV = atlas.TexUvWhitePixel.y;
    atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(mFontTexture)));
    // The CPU copy is no longer needed once the GPU has it.
    atlas.ClearTexData();
    return true;
}

void ImGuiGlPass::Render(const ImDrawData& data, glm::ivec2 framebufferSize) {
    if (framebufferSize.x <= 0 || framebufferSize.y <= 0 || data.CmdListsCount == 0) return;
    const ImVec2 scale = data.FramebufferScale;
    BindState(data, framebufferSize);

    constexpr GLenum kIndexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList* list = data.CmdLists[n];
        Order(*list);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->VtxBuffer.Size) * sizeof(ImDrawVert),
                     list->VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mOrdered.size() * sizeof(ImDrawIdx)),
                     mOrdered.data(), GL_STREAM_DRAW);
        for (int c = 0; c < list->CmdBuffer.Size; ++c) {
            const ImDrawCmd& cmd = list->CmdBuffer[c];
            if (cmd.UserCallback) {
                if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
                // A callback (a model drawn in its rectangle) leaves GL as it
                // needs it; the rest of the list needs ours back.
                BindState(data, framebufferSize);
                continue;
            }
            const float clipMinX = (cmd.ClipRect.x - data.DisplayPos.x) * scale.x;
            const float clipMinY = (cmd.ClipRect.y - data.DisplayPos.y) * scale.y;
            const float clipMaxX = (cmd.ClipRect.z - data.DisplayPos.x) * scale.x;
            const float clipMaxY = (cmd.ClipRect.w - data.DisplayPos.y) * scale.y;
            if (clipMaxX <= clipMinX || clipMaxY <= clipMinY) continue;
            glScissor(static_cast<GLint>(clipMinX), static_cast<GLint>(static_cast<float>(framebufferSize.y) - clipMaxY),
                      static_cast<GLsizei>(clipMaxX - clipMinX), static_cast<GLsizei>(clipMaxY - clipMinY));
            const auto texture = static_cast<GLuint>(reinterpret_cast<uintptr_t>(cmd.GetTexID()));
            glBindTexture(GL_TEXTURE_2D, texture);
            const auto [first, last] = mCmdDraws[static_cast<size_t>(c)];
            for (size_t d = first; d < last; ++d) {
                const Draw& draw = mDraws[d];
                UseProgram(draw.solid);
                glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(draw.count), kIndexType,
                                         reinterpret_cast<void*>(draw.first * sizeof(ImDrawIdx)),
                                         static_cast<GLint>(cmd.VtxOffset));
            }
        }
    }
    mCurrentSolid = -1;
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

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

    const float left = data.DisplayPos.x;
    const float right = data.DisplayPos.x + data.DisplaySize.x;
    const float top = data.DisplayPos.y;
    const float bottom = data.DisplayPos.y + data.DisplaySize.y;
    const float projection[16] = {
        2.0f / (right - left), 0, 0, 0, 0, 2.0f / (top - bottom), 0, 0, 0, 0, -1.0f, 0,
        (right + left) / (left - right), (top + bottom) / (bottom - top), 0, 1.0f};
    glUseProgram(mSolidProgram);
    glUniformMatrix4fv(mSolidProjectionLoc, 1, GL_FALSE, projection);
    glUseProgram(mProgram);
    glUniformMatrix4fv(mProjectionLoc, 1, GL_FALSE, projection);
    glUniform1i(mTextureLoc, 0);
    mCurrentSolid = 0;
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(mVao);
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
}

void ImGuiGlPass::UseProgram(bool solid) {
    if (mCurrentSolid == static_cast<int>(solid)) return;
    glUseProgram(solid ? mSolidProgram : mProgram);
    mCurrentSolid = static_cast<int>(solid);
}

void ImGuiGlPass::Order(const ImDrawList& list) {
    mOrdered.clear();
    mOrdered.reserve(static_cast<size_t>(list.IdxBuffer.Size));
    mDraws.clear();
    mCmdDraws.assign(static_cast<size_t>(list.CmdBuffer.Size), {0, 0});
    for (int c = 0; c < list.CmdBuffer.Size; ++c) {
        const ImDrawCmd& cmd = list.CmdBuffer[c];
        const size_t firstDraw = mDraws.size();
        const ImDrawIdx* indices = list.IdxBuffer.Data + cmd.IdxOffset;
        auto copy = [&](unsigned first, unsigned count) {
            mOrdered.insert(mOrdered.end(), indices + first, indices + first + count);
        };
        const auto texture = static_cast<GLuint>(reinterpret_cast<uintptr_t>(cmd.GetTexID()));
        if (cmd.UserCallback || cmd.ElemCount == 0) {
            // Nothing to draw.
        } else if (texture != mFontTexture || mFontTexture == 0) {
            mDraws.push_back({mOrdered.size(), cmd.ElemCount, false});
            copy(0, cmd.ElemCount);
        } else {
            SplitRuns(list, cmd);
            mBatcher.Build(mRuns);
            for (const RunBatcher::Batch& batch : mBatcher.Batches()) {
                const size_t start = mOrdered.size();
                for (uint32_t run : batch.runs) copy(mRunRanges[run].first, mRunRanges[run].second);
                mDraws.push_back({start, static_cast<unsigned>(mOrdered.size() - start), batch.solid});
            }
        }
        mCmdDraws[static_cast<size_t>(c)] = {firstDraw, mDraws.size()};
    }
}

void ImGuiGlPass::SplitRuns(const ImDrawList& list, const ImDrawCmd& cmd) {
    mRuns.clear();
    mRunRanges.clear();
    const ImDrawIdx* indices = list.IdxBuffer.Data + cmd.IdxOffset;
    const ImDrawVert* vertices = list.VtxBuffer.Data + cmd.VtxOffset;
    const unsigned vertexCount = static_cast<unsigned>(list.VtxBuffer.Size) - cmd.VtxOffset;
    auto isWhite = [&](ImDrawIdx index) {
        const ImVec2 uv = vertices[index].uv;
        return uv.x == mWhiteU && uv.y == mWhiteV;
    };
    for (unsigned i = 0; i + 2 < cmd.ElemCount; i += 3) {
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
