#pragma once

#include <string>

namespace Kiln {

// One breach of a table's contract, reported as "table:line: column: message".
struct TableViolation {
    std::string table;  // file name, "factory.txt"
    int line = 0;       // physical line in the file, 0 for the whole table
    std::string column; // "" when not about one column
    std::string message;

    std::string Text() const;
};

} // namespace Kiln
