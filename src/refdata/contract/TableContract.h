#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Kiln {

// Checks the factory and floor tables against what the economy and the
// world view rely on: consecutive factory ids from 1, ten floors per factory
// numbered 1 to 10 in FloorID order, unique FloorIDs starting at 1, cells
// that parse, positive lap times and checkpoint counts, path fractions in
// [0, 1], plain template names that keep one meaning per template. The
// feature tables found beside them are held to FeatureTableContract.
class TableContract {
public:
    struct Violation {
        std::string table;  // file name, "factory.txt"
        int line = 0;       // physical line in the file, 0 for the whole table
        std::string column; // "" when not about one column
        std::string message;
    };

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
