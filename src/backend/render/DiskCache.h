#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

// Work kept on disk between runs, so a warm start skips it: linked GL
// programs as the driver hands them back (no GLSL compiler, whose parser and
// built-in function library would otherwise stay in the heap for the whole
// run, about 7 MB on Mesa's llvmpipe), and icons as rasterised pixels (the
// SVG library's code is never paged in). Files are checked before use; a
// damaged or foreign one is simply a miss.
class DiskCache {
public:
    struct Binary {
        // What the bytes are (a program's binary format, an icon's size).
        uint32_t format = 0;
        std::vector<uint8_t> bytes;
    };

    // An empty directory turns the cache off.
    explicit DiskCache(std::filesystem::path directory);

    // Under $KILN_CACHE_DIR when set (empty turns the caches off), else
    // $XDG_CACHE_HOME/kiln, else ~/.cache/kiln: programs/ and icons/.
    static const DiskCache& Programs();
    static const DiskCache& Icons();

    // A stable 64-bit key over the parts (sources, driver strings).
    static uint64_t Key(std::initializer_list<std::string_view> parts);

    bool Enabled() const { return !mDirectory.empty(); }
    const std::filesystem::path& Directory() const { return mDirectory; }
    std::filesystem::path FileOf(uint64_t key) const;

    std::optional<Binary> Load(uint64_t key) const;
    // Written to a private file first and renamed, so processes sharing the
    // directory never read half a file. False when off or on a write error.
    bool Store(uint64_t key, const Binary& binary) const;

private:
    std::filesystem::path mDirectory;
};

} // namespace Engine
