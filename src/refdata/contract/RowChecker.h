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
    // A number above 0, or of at least 0 when zero is allowed.
    std::optional<float> Positive(const TableRow& row, const char* column, bool zeroAllowed);
    // Template names become resource path segments: keep them plain.
    void Name(const TableRow& row, const char* column);

    // A member name of the enumeration (not a bare number: a number that
    // names no member would reach the game as a value nothing handles).
    template <typename E>
    std::optional<E> Enum(const TableRow& row, const char* column) {
        const std::string& cell = row.fields.at(column);
        for (const auto& [name, value] : RefEnumNames<E>::kMembers) {
            if (CellText::EqualsNoCase(name, cell)) return value;
        }
        std::string names;
        for (const auto& [name, value] : RefEnumNames<E>::kMembers) names += (names.empty() ? "" : ", ") + std::string(name);
        Add(row.fileLine, column, fmt::format("\"{}\" is not one of {}", cell, names));
        return std::nullopt;
    }

private:
    std::string mTable;
    std::vector<TableViolation>& mOut;
};

} // namespace Kiln
