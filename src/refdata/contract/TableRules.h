#pragma once

#include "refdata/contract/RowChecker.h"
#include "refdata/contract/TableViolation.h"
#include "refdata/loader/ParsedTable.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Kiln {

// What every row of a table must hold for the game to use it, by table name
// ("floor"). The same rules serve `--check-tables` and the game's own loads:
// a row that breaks its table's rule is skipped with the line
// "table:line: column: reason" and the game goes on with the other rows.
// The factory and floor rules are built in; a layer that owns a table adds
// its rule before the table loads.
class TableRules {
public:
    using RowCheck = std::function<void(const TableRow& row, RowChecker& check)>;
    struct Rule {
        std::vector<std::string> columns; // the key column first
        RowCheck check;
    };

    // A later rule for the same table replaces the earlier one.
    static void Add(const std::string& table, Rule rule);
    static const Rule* Find(std::string_view table);
    // Every table with a rule, in name order.
    static std::vector<std::string> Tables();

    // The breaches of the table's columns (a missing column breaks every
    // row) and of each row. `fileName` names the table in the lines.
    static std::vector<TableViolation> Check(const ParsedTable& parsed, std::string_view table,
                                             const std::string& fileName);

    // Whether the table has every column its rule names.
    static bool HasEveryColumn(const ParsedTable& parsed, std::string_view table);

    // Drops the rows that break the table's rule (all of them when a column
    // is missing), logging each breach as an error. Tables without a rule
    // are left as they are. Returns the number of rows dropped.
    static size_t Filter(ParsedTable& parsed, std::string_view table);

    // Whether Filter logs what it drops; off while fuzzing, where every
    // input is a bad table.
    static void SetLogging(bool on);
};

} // namespace Kiln
