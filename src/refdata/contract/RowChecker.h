#pragma once

#include "refdata/contract/TableViolation.h"
#include "refdata/loader/ParsedTable.h"
#include "refdata/loader/RefEnum.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

namespace Kiln {

// Reads the cells of one table's rows for a contract and notes each breach.
// Every reader reports a cell that does not parse and answers nothing.
class RowChecker {
public:
    RowChecker(std::string table, std::vector<TableViolation>& out) : mTable(std::move(table)), mOut(out) {}

    const std::string& Table() const { return mTable; }
    void Add(int line, std::string column, std::string message);

    std::optional<int> Int(const TableRow& row, const char* column);
    std::optional<float> Float(const TableRow& row, const char* column);
    // A whole number of at least `min`.
    std::optional<int> IntAtLeast(const TableRow& row, const char* column, int min);
    // A number above 0, or not negative when zero is allowed.
    std::optional<float> Positive(const TableRow& row, const char* column, bool zeroAllowed);
    // Names become resource path segments (templates, icons): keep them plain.
    void Name(const TableRow& row, const char* column);
    void NotEmpty(const TableRow& row, const char* column);

    // A member name of the enumeration (not a bare number: a number that
    // names no member would reach the game as a value nothing handles).
    // `allowed` narrows the members the game can use in this column.
    template <typename E>
    std::optional<E> Enum(const TableRow& row, const char* column, bool (*allowed)(E) = nullptr) {
        const std::string& cell = row.fields.at(column);
        std::optional<E> v = CellText::ToInt(cell) ? std::nullopt : RefEnum<E>::Parse(cell);
        if (!v || RefEnum<E>::Name(*v).empty()) {
            Add(row.fileLine, column, fmt::format("\"{}\" is not a {}", cell, RefEnum<E>::kTypeName));
            return std::nullopt;
        }
        if (allowed && !allowed(*v)) {
            Add(row.fileLine, column, fmt::format("{} cannot be used here", RefEnum<E>::Name(*v)));
            return std::nullopt;
        }
        return v;
    }

private:
    std::string mTable;
    std::vector<TableViolation>& mOut;
};

} // namespace Kiln
