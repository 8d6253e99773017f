#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Kiln {

// One content row: field name -> trimmed cell text.
using RowMap = std::map<std::string, std::string, std::less<>>;

struct TableRow {
    std::string key; // the first cell, untrimmed
    RowMap fields;
    int lineNumber = 0; // counted over the non-empty lines, as the log lines report it
    int fileLine = 0;   // the physical line in the file, for authors
};

// A problem the parser met and stepped over; each is also logged.
struct TableIssue {
    int fileLine = 0;
    std::string message;
};

// The rows of one table in file order, keyed by their first cell.
struct ParsedTable {
    std::string name;
    std::vector<std::string> fieldNames;
    int fieldFileLine = 0; // physical line of the field names, 0 when none
    std::vector<TableRow> rows;
    std::vector<TableIssue> issues;

    bool empty() const { return rows.empty(); }
    size_t size() const { return rows.size(); }
    const TableRow* Find(std::string_view firstCell) const {
        for (const auto& row : rows) {
            if (row.key == firstCell) return &row;
        }
        return nullptr;
    }
};

} // namespace Kiln
