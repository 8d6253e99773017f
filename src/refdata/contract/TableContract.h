#pragma once

#include "refdata/contract/TableViolation.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Kiln {

// Checks the game tables against what the economy and the world view rely
// on. Every table with a rule (TableRules: cells that parse, positive lap
// times, costs and checkpoint counts, path fractions in [0, 1], plain
// template names) and, across rows, consecutive factory ids from 1, ten
// floors per factory numbered 1 to 10 in FloorID order, unique keys, one
// meaning per template name.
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
};

} // namespace Kiln
