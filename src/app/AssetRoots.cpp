/*
 * Picks the asset folders from the path of the running executable, or from paths fixed at build
 * time. Search and Shipped both go through Installed, so they agree on whether this is an
 * installed run.
 */
#include "app/AssetRoots.h"

#include <cstdlib>
#include <system_error>

namespace Kiln::App {

namespace fs = std::filesystem;

std::optional<fs::path> AssetRoots::Installed() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return std::nullopt;
    // For /opt/bin/kiln the first parent is /opt/bin and the second /opt, giving
    // /opt/share/kiln/assets.
    const fs::path installed = exe.parent_path().parent_path() / "share" / "kiln" / "assets";
    // Without a refdata folder there, the run counts as not installed.
    if (!fs::is_directory(installed / "refdata", ec)) return std::nullopt;
    return installed;
}

std::vector<fs::path> AssetRoots::Search() {
    std::vector<fs::path> roots;
    // A variable set to nothing counts as unset, so no empty path enters the list.
    if (const char* custom = std::getenv("KILN_ASSETS"); custom && *custom) roots.emplace_back(custom);
    if (auto installed = Installed()) {
        roots.push_back(*installed);
    } else {
        // Shipped data first, then what the build generated (sounds).
        roots.emplace_back(KILN_SOURCE_ASSETS);
        roots.emplace_back(KILN_BUILD_ASSETS);
    }
    return roots;
}

fs::path AssetRoots::Shipped() { return Installed().value_or(fs::path(KILN_SOURCE_ASSETS)); }

} // namespace Kiln::App
