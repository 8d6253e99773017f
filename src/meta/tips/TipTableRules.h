#pragma once

namespace Kiln {

// The rules every row of the tip tables must keep: tipgift.txt (a gift kind
// the game offers, a plain icon name), tipguide.txt (a known guide, plain
// icon names, a least time between guides that is not negative) and
// tipnew.txt (a title, a plain icon name).
class TipTableRules {
public:
    // Adds the rules to TableRules; call before the tables load or are checked.
    static void Register();
};

} // namespace Kiln
