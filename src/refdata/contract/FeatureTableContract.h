#pragma once

#include "refdata/contract/TableContract.h"

#include <string>
#include <string_view>
#include <vector>

namespace Kiln {

// What the meta features rely on in their tables: keys that parse and
// appear once, names that are members of their enumerations, targets of at
// least 1, prices and times not below 0, gift tips of both kinds, at most
// one wheel row per segment of the wheel, each weighing at least 1. Each
// table is optional (its feature runs empty without it); a present one must
// keep the contract.
class FeatureTableContract {
public:
    using Violation = TableContract::Violation;

    // The resource names of the tables ("Mission", "Achievement", ...).
    static const std::vector<std::string_view>& Tables();
    // One table's text; fileName names it in the violations.
    static std::vector<Violation> CheckText(std::string_view table, const std::string& fileName,
                                            const std::string& text);
};

} // namespace Kiln
