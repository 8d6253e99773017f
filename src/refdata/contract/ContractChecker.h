#pragma once

#include "refdata/contract/TableContract.h"
#include "refdata/loader/ParsedTable.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Kiln {

// The cell readers every table check shares: each reports what it cannot
// read as a violation at the row's file line and column.
class ContractChecker {
public:
    using Violation = TableContract::Violation;

    explicit ContractChecker(std::vector<Violation>& out) : mOut(out) {}

    void Add(const std::string& table, int line, std::string column, std::string message);

    // Parser issues, the presence of every column and the key column first;
    // false when the rows cannot be checked (no columns, one missing, none).
    bool CheckShape(const ParsedTable& t, const std::string& table, const char* const* columns, size_t count);

    std::optional<int> Int(const std::string& table, const TableRow& row, const char* column);
    std::optional<float> Float(const std::string& table, const TableRow& row, const char* column);
    // Names that become resource path segments: letters, digits, '_', '-'.
    void Name(const std::string& table, const TableRow& row, const char* column);

private:
    std::vector<Violation>& mOut;
};

} // namespace Kiln
