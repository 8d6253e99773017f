#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct FontMatch {
    std::string requestedFamily;
    // The family fontconfig actually matched; differs from the request when
    // the font is missing and fontconfig substituted another.
    std::string family;
    std::string file;
    // Face index inside a collection (.ttc); 0 for single-face files.
    int index = 0;

    bool IsExact() const;
};

// Finds installed fonts by family through fontconfig.
class FontLocator {
public:
    // Nothing when fontconfig has no font at all for the request.
    static std::optional<FontMatch> Find(const std::string& family);
    // Each family's match, in order, with one load of fontconfig's setup.
    static std::vector<std::optional<FontMatch>> FindAll(const std::vector<std::string>& families);
    // Starts the lookup of these families on another thread (fontconfig
    // reading its setup costs milliseconds a window's start can spend on
    // other work); the next FindAll of exactly these families takes its
    // answer, any other looks up as usual.
    static void Prefetch(const std::vector<std::string>& families);
};

} // namespace Engine
