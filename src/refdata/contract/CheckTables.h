#pragma once

#include <string>

namespace Kiln {

// "kiln --check-tables [DIR]": prints every violation of the table contract
// as "table:line: column: message" on stdout, then a summary line. Returns 1
// when there is any violation, else 0.
int RunCheckTables(const std::string& dir, bool checkTemplates = false);

} // namespace Kiln
