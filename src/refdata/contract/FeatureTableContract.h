#pragma once

#include "refdata/contract/TableContract.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Kiln {

// What the meta features rely on in their tables: keys that parse and
// appear once, names that are members of their enumerations, targets of at
// least 1, prices and times not below 0, gift tips of both kinds, at most
// one wheel row per segment of the wheel, each weighing at least 1, and
// achievements and reach missions that name factories and floors the game
// has (an achievement's floor in its own factory). Each
// table is optional (its feature runs empty without it); a present one must
// keep the contract.
class FeatureTableContract {
public:
    using Violation = TableContract::Violation;

    // The factories and floors the feature tables may name; empty when the
    // factory and floor tables could not be read, and then not checked.
    struct World {
        std::set<int> factories;
        std::map<int, int> floorFactory; // FloorID -> its factory
    };

    // The resource names of the tables ("Mission", "Achievement", ...).
    static const std::vector<std::string_view>& Tables();
    // One table's text; fileName names it in the violations.
    static std::vector<Violation> CheckText(std::string_view table, const std::string& fileName,
                                            const std::string& text, const World& world = {});
};

} // namespace Kiln
