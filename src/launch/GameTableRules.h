#pragma once

namespace Kiln {

// Every rule the layers above the tables keep for their rows (research,
// missions, achievements, tips, shop and wheel), in one place so the game's
// loads and `--check-tables` hold the same tables to the same rules. A rule
// for a table a disabled feature never loads is harmless.
class GameTableRules {
public:
    static void Register();
};

} // namespace Kiln
