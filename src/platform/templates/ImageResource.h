#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A PNG found through the resource store: its file, its bytes and the size
// from its header. Decoding the pixels is the backend's.
class ImageResource {
public:
    static std::shared_ptr<const ImageResource> FromFile(const std::filesystem::path& file, std::string resourcePath,
                                                         std::string* error = nullptr);

    const std::string& resourcePath() const { return mResourcePath; }
    const std::filesystem::path& file() const { return mFile; }
    const std::vector<uint8_t>& bytes() const { return mBytes; }
    int width() const { return mWidth; }
    int height() const { return mHeight; }

private:
    std::string mResourcePath;
    std::filesystem::path mFile;
    std::vector<uint8_t> mBytes;
    int mWidth = 0;
    int mHeight = 0;
};

} // namespace Engine
