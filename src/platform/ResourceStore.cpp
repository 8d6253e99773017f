/*
 * Finds files under a list of asset roots by slash-separated path, ignoring case. Segments checks
 * and splits the path, Resolve walks it root by root and tries the kind's extensions, and ReadText
 * loads what Resolve found. The first root with a match wins, whereas SubFolders merges the folder
 * names of all roots. Paths leading out of a root are refused twice: by their text in Segments,
 * then by their place on disk in IsInside.
 */
#include "platform/ResourceStore.h"

#include "platform/Log.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace Engine {

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The casts are needed because tolower is undefined for negative values, which a plain
        // char can hold for non-ASCII bytes.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Finds the entry of dir whose name matches without regard to case; an exact
// match wins over a folded one.
std::optional<fs::path> FindEntry(const fs::path& dir, std::string_view name) {
    std::error_code ec;
    fs::path exact = dir / std::string(name);
    // symlink_status does not follow links, so even a broken link counts as an entry here; Resolve
    // drops it later as not a regular file.
    if (fs::exists(fs::symlink_status(exact, ec))) return exact;
    // If dir cannot be opened, the error code form gives an end iterator instead of throwing, and
    // the name counts as not found.
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (EqualsNoCase(entry.path().filename().string(), name)) return entry.path();
    }
    return std::nullopt;
}

bool IsInside(const fs::path& root, const fs::path& candidate) {
    std::error_code ec;
    // Resolves symbolic links, so a link inside the root is judged by its target. The loop then
    // compares whole path components: /data/assets2 is not inside /data/assets, though the strings
    // share a prefix.
    fs::path r = fs::weakly_canonical(root, ec);
    if (ec) return false;
    fs::path c = fs::weakly_canonical(candidate, ec);
    if (ec) return false;
    auto rit = r.begin();
    auto cit = c.begin();
    for (; rit != r.end(); ++rit, ++cit) {
        if (rit->empty()) continue; // trailing separator
        if (cit == c.end() || *rit != *cit) return false;
    }
    return true;
}

} // namespace

ResourceStore& ResourceStore::Instance() {
    static ResourceStore store;
    return store;
}

void ResourceStore::SetRoots(std::vector<fs::path> roots) { mRoots = std::move(roots); }

void ResourceStore::AddRoot(const fs::path& root) { mRoots.push_back(root); }

const std::vector<std::string>& ResourceStore::Extensions(ResourceKind kind) {
    // The order is the priority, as Resolve takes the first extension that matches. The empty one
    // comes last and lets a text path carry its own extension.
    static const std::vector<std::string> text{".txt", ".tsv", ""};
    static const std::vector<std::string> templ{".json"};
    static const std::vector<std::string> audio{".wav", ".ogg"};
    static const std::vector<std::string> image{".png"};
    static const std::vector<std::string> terms{".po"};
    static const std::vector<std::string> svg{".svg"};
    switch (kind) {
    case ResourceKind::Text: return text;
    case ResourceKind::Template: return templ;
    case ResourceKind::Audio: return audio;
    case ResourceKind::Image: return image;
    case ResourceKind::Terms: return terms;
    case ResourceKind::Svg: return svg;
    }
    return text;
}

std::optional<std::vector<std::string>> ResourceStore::Segments(std::string_view resourcePath) const {
    if (resourcePath.empty() || resourcePath.front() == '/' || resourcePath.front() == '\\') return std::nullopt;
    // A backslash separates folders on Windows and could hide a ".." from the split below; a NUL
    // would cut the name short in system calls.
    if (resourcePath.find('\\') != std::string_view::npos || resourcePath.find('\0') != std::string_view::npos)
        return std::nullopt;
    std::vector<std::string> segments;
    size_t start = 0;
    // Empty pieces are dropped, so "a//b/" gives a and b.
    while (start <= resourcePath.size()) {
        size_t end = resourcePath.find('/', start);
        if (end == std::string_view::npos) end = resourcePath.size();
        std::string seg(resourcePath.substr(start, end - start));
        if (seg == ".." || seg == ".") return std::nullopt;
        if (!seg.empty()) segments.push_back(std::move(seg));
        start = end + 1;
    }
    // A leading project name is optional: with the project name Demo, "demo/Icons/x" becomes
    // Icons/x. A path that is only the project name keeps it, so something is left to look up.
    if (!segments.empty() && !mProjectName.empty() && segments.size() > 1 && EqualsNoCase(segments.front(), mProjectName))
        segments.erase(segments.begin());
    if (segments.empty()) return std::nullopt;
    // "C:" style drive names would escape on other systems; refuse them too.
    if (segments.front().find(':') != std::string::npos) return std::nullopt;
    return segments;
}

std::optional<fs::path> ResourceStore::Resolve(std::string_view resourcePath, ResourceKind kind) const {
    auto segments = Segments(resourcePath);
    if (!segments) {
        Log::Warning("ResourceStore refused path \"{}\"", resourcePath);
        return std::nullopt;
    }
    for (const auto& root : mRoots) {
        fs::path dir = root;
        bool found = true;
        // Stops before the last segment, which is the file name and still needs an extension.
        for (size_t i = 0; i + 1 < segments->size(); ++i) {
            auto entry = FindEntry(dir, (*segments)[i]);
            if (!entry) {
                found = false;
                break;
            }
            dir = *entry;
        }
        // A missing folder rules out this root only; the next may have it.
        if (!found) continue;
        for (const auto& ext : Extensions(kind)) {
            auto entry = FindEntry(dir, segments->back() + ext);
            if (!entry) continue;
            std::error_code ec;
            // A folder that happens to match the file name is passed over, and the next extension
            // is tried.
            if (!fs::is_regular_file(*entry, ec)) continue;
            if (!IsInside(root, *entry)) {
                Log::Warning("ResourceStore refused path \"{}\": it leads outside the asset root", resourcePath);
                // Ends the whole search, unlike a missing file: later roots are not tried.
                return std::nullopt;
            }
            return *entry;
        }
    }
    return std::nullopt;
}

std::vector<std::string> ResourceStore::SubFolders(std::string_view resourcePath) const {
    std::vector<std::string> names;
    auto segments = Segments(resourcePath);
    if (!segments) {
        Log::Warning("ResourceStore refused path \"{}\"", resourcePath);
        return names;
    }
    for (const auto& root : mRoots) {
        fs::path dir = root;
        bool found = true;
        for (const auto& seg : *segments) {
            auto entry = FindEntry(dir, seg);
            if (!entry) {
                found = false;
                break;
            }
            dir = *entry;
        }
        std::error_code ec;
        // Here a folder outside its root only skips that root, and the others still add their
        // names.
        if (!found || !fs::is_directory(dir, ec) || !IsInside(root, dir)) continue;
        for (const auto& entry : fs::directory_iterator(dir, ec))
            if (entry.is_directory(ec)) names.push_back(entry.path().filename().string());
    }
    // Sorting must come first, since unique removes only neighbouring duplicates. A folder present
    // in two roots is then listed once, and the result does not depend on the directory order.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::optional<std::string> ResourceStore::ReadText(std::string_view resourcePath, ResourceKind kind) const {
    auto file = Resolve(resourcePath, kind);
    if (!file) return std::nullopt;
    // Binary mode keeps the bytes as stored, with no line ending conversion. An empty file gives
    // an empty string, while nullopt means the path was refused, not found or could not be opened.
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

} // namespace Engine
