#pragma once

#include <string>
#include <vector>

namespace Kiln {

// The list of window templates the game registers at start, authored as
// "Kiln/ResUsed" ({"windows": ["UI/Win_Name", ...]}, paths under the project).
class ResUsed {
public:
    // The template paths in list order; empty (and logged) when the list is
    // missing or malformed.
    static std::vector<std::string> WindowTemplates(const std::string& resourcePath);
    // "UI/Win_ConfirmWindow" registers as "ConfirmWindow": the template's own
    // name with every "Win_" removed.
    static std::string WindowName(const std::string& templatePath);
};

} // namespace Kiln
