#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

// Linked GL programs as the driver hands them back, kept on disk between
// runs. A start that finds its programs here never runs the GLSL compiler,
// whose parser and built-in function library would otherwise stay in the
// heap for the life of the process (about 7 MB on Mesa's llvmpipe). Files
// are checked before use; a damaged or foreign one is simply a miss.
class GlProgramCache {
public:
    struct Binary {
        uint32_t format = 0;
        std::vector<uint8_t> bytes;
    };

    // An empty directory turns the cache off.
    explicit GlProgramCache(std::filesystem::path directory);

    // The cache every program of the process uses: $KILN_PROGRAM_CACHE when
    // set (empty turns it off), else $XDG_CACHE_HOME/kiln/programs, else
    // ~/.cache/kiln/programs.
    static GlProgramCache& Shared();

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
