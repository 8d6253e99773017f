#pragma once

#include "refdata/contract/FeatureTableContract.h"
#include "refdata/contract/TableViolation.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Kiln {

// Checks the game tables against what the game relies on. Every table with
// a rule (TableRules: cells that parse, positive lap times, costs and
// checkpoint counts, path fractions in [0, 1], plain template and icon
// names, known kinds) and, across rows, consecutive factory ids from 1, ten
// floors per factory numbered 1 to 10 in FloorID order, unique keys, one
// meaning per template name, and what the feature tables found beside them
// rely on across their rows (FeatureTableContract).
class TableContract {
public:
    using Violation = TableViolation;

    struct Options {
        // Also require every template name to resolve to a template file
        // under the asset root ("Factory/", "land/", "Product/").
        bool checkTemplates = false;
    };

    // dir is the asset root (holding "refdata/") or the refdata folder itself.
    static std::vector<Violation> Check(const std::filesystem::path& dir, const Options& options);
    static std::vector<Violation> Check(const std::filesystem::path& dir) { return Check(dir, Options{}); }
    // The same over table texts already in memory (for tests and tools).
    static std::vector<Violation> CheckTexts(const std::string& factoryText, const std::string& floorText);
    // One table with a rule other than the factories and floors, from its
    // text; fileName names it in the violations, world holds what its rows
    // may name.
    static std::vector<Violation> CheckTable(std::string_view table, const std::string& fileName,
                                             const std::string& text, const FeatureTableContract::World& world = {});
};

} // namespace Kiln
