/*
 * Runs the table contract check on a directory, prints each violation and a closing summary, and
 * returns 0 when there are none or 1 otherwise, in the manner of a process exit code.
 */
#include "refdata/contract/CheckTables.h"

#include "refdata/contract/TableContract.h"

#include <fmt/format.h>

namespace Kiln {

int RunCheckTables(const std::string& dir, bool checkTemplates) {
    TableContract::Options options;
    options.checkTemplates = checkTemplates;
    auto violations = TableContract::Check(dir, options);
    for (const auto& v : violations) fmt::print("{}\n", v.Text());
    if (violations.empty()) {
        fmt::print("tables OK: {}\n", dir);
        return 0;
    }
    fmt::print("{} table contract violation{} in {}\n", violations.size(), violations.size() == 1 ? "" : "s", dir);
    std::fflush(stdout);
    return 1;
}

} // namespace Kiln
