#pragma once

#include "refdata/contract/RowChecker.h"
#include "refdata/loader/ParsedTable.h"

#include <map>
#include <set>
#include <string_view>
#include <vector>

namespace Kiln {

// What the meta features rely on across the rows of their tables, beyond
// what each row must hold (their TableRules rules, kept by the meta layer):
// gift tips of both kinds, no more wheel rows than the wheel has segments,
// and achievements and reach missions that name factories and floors the
// game has (an achievement's floor in its own factory). Each table is
// optional (its feature runs empty without it); a present one must keep the
// contract.
class FeatureTableContract {
public:
    // The factories and floors the feature tables may name; empty when the
    // factory and floor tables could not be read, and then not checked.
    struct World {
        std::set<int> factories;
        std::map<int, int> floorFactory; // FloorID -> its factory
    };

    // The resource names of the tables ("Mission", "Achievement", ...).
    static const std::vector<std::string_view>& Tables();
    // The checks across the rows of one table and against the world; none
    // for a table that is not a feature table. Cells that do not parse are
    // passed over: the table's rule reports them.
    static void CheckAcross(std::string_view table, const ParsedTable& parsed, const World& world, RowChecker& c);
};

} // namespace Kiln
