#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// A picture the renderer draws into (a camera's target) and reads back from
// (a projector's material): plain settings here, the GL texture is the
// backend's, made on first use and remade when the size changes. One
// channel of 8 bits, bilinear, clamped at the edges: what a shadow needs.
class RenderTexture {
public:
    RenderTexture(int widthPx, int heightPx, std::string textureName);
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width = 0;
    int height = 0;
    std::string name;
    bool depthBuffer = false;
    int antiAliasing = 1;

    // Unique for the process, so the backend can keep its texture by it
    // without holding the address of an object that may be freed.
    uint64_t Id() const { return mId; }

private:
    uint64_t mId = 0;
};

} // namespace Engine
