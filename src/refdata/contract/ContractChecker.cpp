/*
 * Appends what is wrong with a table's shape and its cells to a list the caller owns, so a run
 * gathers violations instead of stopping at the first. CheckShape belongs first: the cell readers
 * fetch columns with `at`, which throws when the row has no such column, so they count on the
 * shape having passed.
 */
#include "refdata/contract/ContractChecker.h"

#include "refdata/loader/CellText.h"

#include <fmt/format.h>

#include <algorithm>

namespace Kiln {

void ContractChecker::Add(const std::string& table, int line, std::string column, std::string message) {
    mOut.push_back({table, line, std::move(column), std::move(message)});
}

// `columns` needs at least one name, as columns[0] is read as the key whatever `count` is. A key
// that is present but not in first place is reported without turning the result false, since cells
// are fetched by name.
bool ContractChecker::CheckShape(const ParsedTable& t, const std::string& table, const char* const* columns,
                                 size_t count) {
    for (const auto& issue : t.issues) Add(table, issue.fileLine, "", issue.message);
    if (t.fieldNames.empty()) {
        Add(table, 0, "", "no column names on the second line");
        return false;
    }
    bool ok = true;
    for (size_t i = 0; i < count; ++i) {
        if (std::find(t.fieldNames.begin(), t.fieldNames.end(), columns[i]) == t.fieldNames.end()) {
            Add(table, t.fieldFileLine, columns[i], "column is missing");
            ok = false;
        }
    }
    // Rows are told apart by their first cell, so the key must lead.
    if (t.fieldNames.front() != columns[0])
        Add(table, t.fieldFileLine, t.fieldNames.front(),
            fmt::format("the first column must be the key column \"{}\"", columns[0]));
    if (t.rows.empty()) {
        Add(table, 0, "", "the table has no rows");
        ok = false;
    }
    return ok;
}

// An empty result means the violation is already noted, so callers only skip the value.
std::optional<int> ContractChecker::Int(const std::string& table, const TableRow& row, const char* column) {
    const std::string& cell = row.fields.at(column);
    auto v = CellText::ToInt(cell);
    if (!v) Add(table, row.fileLine, column, fmt::format("\"{}\" is not a whole number", cell));
    return v;
}

std::optional<float> ContractChecker::Float(const std::string& table, const TableRow& row, const char* column) {
    const std::string& cell = row.fields.at(column);
    auto v = CellText::ToFloat(cell);
    if (!v) Add(table, row.fileLine, column, fmt::format("\"{}\" is not a number", cell));
    return v;
}

void ContractChecker::Name(const std::string& table, const TableRow& row, const char* column) {
    const std::string& cell = row.fields.at(column);
    if (cell.empty()) {
        Add(table, row.fileLine, column, "name is empty");
        return;
    }
    // Plain ASCII ranges keep the locale out of it and reject the bytes of accented letters. The
    // return at the first bad character limits a name to one violation.
    for (char c : cell) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain) {
            Add(table, row.fileLine, column,
                fmt::format("name \"{}\" may only hold letters, digits, '_' and '-'", cell));
            return;
        }
    }
}

} // namespace Kiln
