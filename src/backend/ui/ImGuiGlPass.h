#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>

struct ImDrawCmd;
struct ImDrawData;
struct ImDrawList;
struct ImFontAtlas;

namespace Engine {

// Draws ImGui's draw data into framebuffer 0 with the GL 3.3 core context,
// using our own small shader rather than a bundled loader.
class ImGuiGlPass {
public:
    static std::unique_ptr<ImGuiGlPass> Create(std::string* error = nullptr);
    ~ImGuiGlPass();
    ImGuiGlPass(const ImGuiGlPass&) = delete;
    ImGuiGlPass& operator=(const ImGuiGlPass&) = delete;

    // Builds the atlas (an 8-bit coverage texture shown as white with alpha)
    // and hands its texture to ImGui.
    bool UploadFontAtlas(ImFontAtlas& atlas);
    void Render(const ImDrawData& data, glm::ivec2 framebufferSize);

private:
    ImGuiGlPass() = default;

    // Runs of triangles of one kind within a draw command: solid fills use
    // the untextured program, the rest the textured one.
    void DrawRuns(const ImDrawList& list, const ImDrawCmd& cmd, bool fontTexture);
    void UseProgram(bool solid);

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
