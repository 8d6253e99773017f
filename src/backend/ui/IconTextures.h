#pragma once

#include <glm/vec2.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

struct FrameImage;

// The interface's SVG pictures as textures, rasterised at the pixel size they
// are drawn at and kept per picture and size. Sizes are rounded up to a few
// steps so a picture that grows in a tween does not make a texture a frame;
// a size nobody drew for a while is let go, so a resize or a change of scale
// does not pile up old textures. A picture that is missing or cannot be
// drawn is logged once with its path and gives no texture.
class IconTextures {
public:
    using CreateTexture = std::function<uint32_t(const FrameImage&)>;
    using DestroyTexture = std::function<void(uint32_t)>;

    // Larger pictures are drawn from this size, stretched.
    static constexpr int kMaxSidePx = 2048;
    // New sizes rasterised per frame; beyond it the nearest size made so far
    // stands in until a later frame.
    static constexpr int kRasterisePerFrame = 8;
    // Frames a size may go undrawn before its texture is released.
    static constexpr uint64_t kKeepFrames = 600;

    IconTextures(CreateTexture create, DestroyTexture destroy);
    ~IconTextures();
    IconTextures(const IconTextures&) = delete;
    IconTextures& operator=(const IconTextures&) = delete;

    // True when the resource path names an SVG file (looked up once).
    bool IsSvg(const std::string& resourcePath);
    // The texture of the picture drawn `pixelSize` large; 0 when it has none.
    uint32_t Texture(const std::string& resourcePath, glm::vec2 pixelSize);
    // Ends a frame: renews the rasterising budget and lets go of old sizes.
    void EndFrame();

    // The texture side a picture drawn `px` pixels large is rasterised at.
    static int StepPx(float px);
    size_t TextureCount() const;

private:
    struct Sized {
        glm::ivec2 size{0};
        uint32_t texture = 0;
        uint64_t lastUsed = 0;
    };
    struct Picture {
        std::optional<std::filesystem::path> file;
        bool broken = false;
        std::vector<Sized> sizes;
    };
    Picture& Find(const std::string& resourcePath);

    CreateTexture mCreate;
    DestroyTexture mDestroy;
    std::unordered_map<std::string, Picture> mPictures;
    uint64_t mFrame = 1;
    int mBudget = kRasterisePerFrame;
};

} // namespace Engine
