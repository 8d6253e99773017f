/*
 * Turns a resource path and a drawn size into a texture. The size is rounded to a step, looked up
 * among the sizes already made for that path, and otherwise the SVG is taken from the disk cache
 * or rasterised and uploaded. The frame counter and the budget are shared by Texture, which stamps
 * and spends, and EndFrame, which renews the budget and sweeps out stale sizes, so EndFrame has to
 * be called once a frame.
 */
#include "backend/ui/IconTextures.h"

#include "backend/render/DiskCache.h"
#include "backend/render/FrameImage.h"
#include "backend/ui/SvgRasterizer.h"
#include "platform/Log.h"
#include "platform/ResourceStore.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace Engine {

namespace {

// An icon's pixels from the disk cache, else rasterised and kept there: a
// warm start never pages in the SVG library (some 6 MB of code and data).
std::optional<FrameImage> Rasterise(const std::filesystem::path& file, glm::ivec2 size, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The iterators read the buffer directly, so this test catches a file that did not open.
    if (!in.good() && !in.eof()) {
        *error = "cannot read " + file.string();
        return std::nullopt;
    }
    const DiskCache& cache = DiskCache::Icons();
    // The key is made of the file's contents, not its path, so an edited picture is rasterised
    // anew.
    const uint64_t key = DiskCache::Key({svg, std::to_string(size.x), std::to_string(size.y), SvgRasterizer::Identity()});
    // Width in the upper 16 bits, height in the lower; sides up to kMaxSidePx fit. It is compared
    // on loading together with the byte count, so an entry of another shape is not used.
    const uint32_t format = (static_cast<uint32_t>(size.x) << 16) | static_cast<uint32_t>(size.y);
    const size_t bytes = static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4;
    if (auto kept = cache.Load(key); kept && kept->format == format && kept->bytes.size() == bytes) {
        FrameImage image;
        image.width = size.x;
        image.height = size.y;
        image.rgba = std::move(kept->bytes);
        return image;
    }
    auto pixels = SvgRasterizer::FromMemory(svg, size.x, size.y, error);
    if (pixels) cache.Store(key, {format, pixels->rgba});
    return pixels;
}

} // namespace

IconTextures::IconTextures(CreateTexture create, DestroyTexture destroy)
    : mCreate(std::move(create)), mDestroy(std::move(destroy)) {}

IconTextures::~IconTextures() {
    for (auto& [path, picture] : mPictures)
        for (const Sized& s : picture.sizes) mDestroy(s.texture);
}

// Zero, negative and NaN sizes give 0, which Texture takes as nothing to draw. For 100 the power
// of two above is 128, the step 16 and the result 112; for 20 the smallest step, 8, gives 24.
int IconTextures::StepPx(float px) {
    if (!(px > 0.0f)) return 0;
    const int want = std::min(static_cast<int>(std::ceil(px)), kMaxSidePx);
    // Steps of an eighth of the power of two above: never more than an
    // eighth too large, and a handful of sizes per octave.
    const int step = std::max(8, static_cast<int>(std::bit_ceil(static_cast<unsigned>(want))) / 8);
    return std::min((want + step - 1) / step * step, kMaxSidePx);
}

// A path that resolves to no file is kept as well, so the store is asked once per path.
IconTextures::Picture& IconTextures::Find(const std::string& resourcePath) {
    auto it = mPictures.find(resourcePath);
    if (it == mPictures.end()) {
        Picture picture;
        picture.file = ResourceStore::Instance().Resolve(resourcePath, ResourceKind::Svg);
        it = mPictures.emplace(resourcePath, std::move(picture)).first;
    }
    return it->second;
}

bool IconTextures::IsSvg(const std::string& resourcePath) { return Find(resourcePath).file.has_value(); }

uint32_t IconTextures::Texture(const std::string& resourcePath, glm::vec2 pixelSize) {
    Picture& picture = Find(resourcePath);
    if (!picture.file || picture.broken) return 0;
    const glm::ivec2 size(StepPx(pixelSize.x), StepPx(pixelSize.y));
    if (size.x <= 0 || size.y <= 0) return 0;
    for (Sized& s : picture.sizes)
        if (s.size == size) {
            s.lastUsed = mFrame;
            return s.texture;
        }
    // A picture with no size yet is rasterised even when the budget is spent, since nothing could
    // stand in for it; the budget then goes below zero.
    if (mBudget <= 0 && !picture.sizes.empty()) {
        auto nearest = std::min_element(picture.sizes.begin(), picture.sizes.end(), [&](const Sized& a, const Sized& b) {
            return std::abs(a.size.x - size.x) + std::abs(a.size.y - size.y) <
                   std::abs(b.size.x - size.x) + std::abs(b.size.y - size.y);
        });
        nearest->lastUsed = mFrame;
        return nearest->texture;
    }
    --mBudget;
    std::string error;
    const auto pixels = Rasterise(*picture.file, size, &error);
    const uint32_t texture = pixels ? mCreate(*pixels) : 0;
    if (!texture) {
        // Once: the element asks again every frame.
        Log::Warning("Icons: cannot draw the picture {} ({}): {}", resourcePath, picture.file->string(),
                     error.empty() ? "no texture" : error);
        picture.broken = true;
        return 0;
    }
    picture.sizes.push_back({size, texture, mFrame});
    return texture;
}

void IconTextures::EndFrame() {
    mBudget = kRasterisePerFrame;
    ++mFrame;
    // Sweeping once per kKeepFrames means a size can outlive its limit: last drawn in frame 601,
    // it is 599 frames old at 1200 and stays until 1800.
    if (mFrame % kKeepFrames != 0) return;
    for (auto& [path, picture] : mPictures) {
        auto stale = std::remove_if(picture.sizes.begin(), picture.sizes.end(), [&](const Sized& s) {
            if (mFrame - s.lastUsed < kKeepFrames) return false;
            mDestroy(s.texture);
            return true;
        });
        picture.sizes.erase(stale, picture.sizes.end());
    }
}

size_t IconTextures::TextureCount() const {
    size_t n = 0;
    for (const auto& [path, picture] : mPictures) n += picture.sizes.size();
    return n;
}

} // namespace Engine
