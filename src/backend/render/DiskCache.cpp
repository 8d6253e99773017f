/*
 * Stores binary blobs on disk, one file per 64-bit key, each behind a header that lets a reader
 * recognise a damaged or foreign file. Key hashes its parts into the number that names the file,
 * Store writes header and bytes to a temporary file and renames it into place, and Load returns
 * the blob only if every check passes. Failures are reported as an empty result or false, so
 * callers can carry on without the cache.
 */
#include "backend/render/DiskCache.h"

#include "platform/Log.h"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

namespace {

constexpr std::array<char, 8> kMagic = {'K', 'L', 'N', 'P', 'R', 'O', 'G', '1'};
// The largest icon the rasteriser draws (4096 x 4096 RGBA); anything larger
// is not one of ours.
constexpr uint32_t kMaxBytes = 64u << 20;

// Written and read as raw memory, 32 bytes in the machine's own byte order, so changing a field
// breaks the match with existing files.
struct Header {
    std::array<char, 8> magic;
    uint64_t key;
    uint32_t format;
    uint32_t size;
    uint64_t checksum;
};

// Keys and checksums both start from this value; changing it makes existing files miss.
constexpr uint64_t kFnvBasis = 1469598103934665603ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

uint64_t Fnv(uint64_t hash, const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ p[i]) * kFnvPrime;
    return hash;
}

// The first usable variable wins: with only HOME=/home/me, "icons" gives
// /home/me/.cache/kiln/icons. KILN_CACHE_DIR counts even when set to nothing, which yields an
// empty path instead of trying the others.
fs::path Under(std::string_view folder) {
    fs::path root;
    if (const char* own = std::getenv("KILN_CACHE_DIR")) root = own;
    else if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        root = fs::path(xdg) / "kiln";
    else if (const char* home = std::getenv("HOME"); home && *home) root = fs::path(home) / ".cache" / "kiln";
    return root.empty() ? root : root / folder;
}

} // namespace

DiskCache::DiskCache(fs::path directory) : mDirectory(std::move(directory)) {}

const DiskCache& DiskCache::Programs() {
    // Built on the first call, so later changes to the environment have no effect.
    static const DiskCache cache(Under("programs"));
    return cache;
}

const DiskCache& DiskCache::Icons() {
    static const DiskCache cache(Under("icons"));
    return cache;
}

uint64_t DiskCache::Key(std::initializer_list<std::string_view> parts) {
    uint64_t hash = kFnvBasis;
    for (std::string_view part : parts) {
        // Each part's length first, so ("ab", "c") and ("a", "bc") differ.
        const uint64_t size = part.size();
        hash = Fnv(hash, &size, sizeof size);
        hash = Fnv(hash, part.data(), part.size());
    }
    return hash;
}

fs::path DiskCache::FileOf(uint64_t key) const {
    // Padded to 16 hex digits: key 255 becomes 00000000000000ff.bin.
    return mDirectory / fmt::format("{:016x}.bin", key);
}

std::optional<DiskCache::Binary> DiskCache::Load(uint64_t key) const {
    if (!Enabled()) return std::nullopt;
    std::ifstream in(FileOf(key), std::ios::binary);
    if (!in) return std::nullopt;
    Header header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    // The size is checked before the resize below, so a damaged header cannot ask for a huge
    // allocation. The stored key catches a file that was renamed or copied to another key's name.
    if (header.magic != kMagic || header.key != key || header.size == 0 || header.size > kMaxBytes)
        return std::nullopt;
    Binary binary;
    binary.format = header.format;
    binary.bytes.resize(header.size);
    if (!in.read(reinterpret_cast<char*>(binary.bytes.data()), header.size)) return std::nullopt;
    // Nothing may follow: a file with a tail was not written by Store.
    if (in.peek() != std::char_traits<char>::eof()) return std::nullopt;
    if (Fnv(kFnvBasis, binary.bytes.data(), binary.bytes.size()) != header.checksum) return std::nullopt;
    return binary;
}

bool DiskCache::Store(uint64_t key, const Binary& binary) const {
    if (!Enabled() || binary.bytes.empty() || binary.bytes.size() > kMaxBytes) return false;
    std::error_code ec;
    fs::create_directories(mDirectory, ec);
    if (ec) {
        Log::Warning("Disk cache: cannot create {}: {}", mDirectory.string(), ec.message());
        return false;
    }
    const fs::path target = FileOf(key);
    // The process id keeps two processes storing the same key out of each other's temporary file.
    // It sits beside the target, so the rename stays within one directory.
    const fs::path temporary = target.string() + fmt::format(".{}.tmp", static_cast<long>(getpid()));
    {
        Header header{};
        header.magic = kMagic;
        header.key = key;
        header.format = binary.format;
        header.size = static_cast<uint32_t>(binary.bytes.size());
        header.checksum = Fnv(kFnvBasis, binary.bytes.data(), binary.bytes.size());
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(binary.bytes.data()), static_cast<std::streamsize>(binary.bytes.size()));
        // Closed before the test because buffered bytes may reach the disk only now, and a full
        // disk would show up here.
        out.close();
        if (!out) {
            Log::Warning("Disk cache: cannot write {}", temporary.string());
            fs::remove(temporary, ec);
            return false;
        }
    }
    // Replaces an existing file in one step, so a reader opens either the old file or the complete
    // new one.
    fs::rename(temporary, target, ec);
    if (ec) {
        Log::Warning("Disk cache: cannot store {}: {}", target.string(), ec.message());
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

} // namespace Engine
