/*
 * Reads cells into values and notes each breach under the table name given at construction. The
 * range readers build on Int and Float, so a cell that does not parse is reported there once and
 * its range is not judged. Callers can carry on after an empty result and collect further breaches
 * of the same row.
 */
#include "refdata/contract/RowChecker.h"

#include "refdata/loader/CellText.h"

namespace Kiln {

void RowChecker::Add(int line, std::string column, std::string message) {
    mOut.push_back({mTable, line, std::move(column), std::move(message)});
}

std::optional<int> RowChecker::Int(const TableRow& row, const char* column) {
    const std::string& cell = row.fields.at(column);
    auto v = CellText::ToInt(cell);
    if (!v) Add(row.fileLine, column, fmt::format("\"{}\" is not a whole number", cell));
    return v;
}

std::optional<float> RowChecker::Float(const TableRow& row, const char* column) {
    const std::string& cell = row.fields.at(column);
    auto v = CellText::ToFloat(cell);
    if (!v) Add(row.fileLine, column, fmt::format("\"{}\" is not a number", cell));
    return v;
}

// A number below the limit is withheld as well: with min 1, the cell "0" is reported and answers
// nothing, so the caller cannot go on to use it.
std::optional<int> RowChecker::IntAtLeast(const TableRow& row, const char* column, int min) {
    auto v = Int(row, column);
    if (v && *v < min) {
        Add(row.fileLine, column, fmt::format("must be at least {}", min));
        return std::nullopt;
    }
    return v;
}

std::optional<float> RowChecker::Positive(const TableRow& row, const char* column, bool zeroAllowed) {
    auto v = Float(row, column);
    // The comparison is negated as a whole so that NaN, which compares false with everything, is
    // reported too.
    if (v && !(zeroAllowed ? *v >= 0.0f : *v > 0.0f)) {
        Add(row.fileLine, column, zeroAllowed ? "must not be negative" : "must be above 0");
        return std::nullopt;
    }
    return v;
}

void RowChecker::Name(const TableRow& row, const char* column) {
    const std::string& cell = row.fields.at(column);
    if (cell.empty()) {
        Add(row.fileLine, column, "name is empty");
        return;
    }
    for (char c : cell) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain) {
            Add(row.fileLine, column, fmt::format("name \"{}\" may only hold letters, digits, '_' and '-'", cell));
            return;
        }
    }
}

// Tests the length alone, so a cell that holds just spaces passes.
void RowChecker::NotEmpty(const TableRow& row, const char* column) {
    if (row.fields.at(column).empty()) Add(row.fileLine, column, "must not be empty");
}

} // namespace Kiln
