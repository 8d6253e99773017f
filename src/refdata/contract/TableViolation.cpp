/*
 * Formats a breach as one line of text, dropping the column segment when column is empty.
 */
#include "refdata/contract/TableViolation.h"

#include <fmt/format.h>

namespace Kiln {

std::string TableViolation::Text() const {
    if (column.empty()) return fmt::format("{}:{}: {}", table, line, message);
    return fmt::format("{}:{}: {}: {}", table, line, column, message);
}

} // namespace Kiln
