#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace Kiln::App {

// Where the game's data lives. An installed game finds it beside its own
// folder (<prefix>/share/kiln/assets for <prefix>/bin/kiln); a game run from
// its build finds the source tree's assets and the sounds the build made.
class AssetRoots {
public:
    // The installed copy, when the running executable has one.
    static std::optional<std::filesystem::path> Installed();
    // A modder's KILN_ASSETS folder first (it overrides everything), then the
    // installed copy, else the source and build trees.
    static std::vector<std::filesystem::path> Search();
    // The tables the game ships: the installed copy, else the source tree's.
    static std::filesystem::path Shipped();
};

} // namespace Kiln::App
