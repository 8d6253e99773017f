#pragma once

namespace Kiln {

// The rule every row of upgrade.txt must keep: whole positive costs and
// levels, known upgrade and profit kinds, rates above 0, and research
// discounts that stay below the whole cost at the top level (a discount of
// 100% or more would pay the player for research).
class UpgradeTableRule {
public:
    // Adds the rule to TableRules; call before the table loads or is checked.
    static void Register();
};

} // namespace Kiln
