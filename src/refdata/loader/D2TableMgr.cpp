/*
 * Parses tab-separated text in two passes: the first cuts it into non-empty lines, the second
 * takes the column names from the field line and builds a row from each accepted content line.
 * Parser logs give the number over the non-empty lines, while issues carry the physical line. A
 * rejected row costs only itself, but content without field names ends the parse with no rows.
 */
#include "refdata/loader/D2TableMgr.h"

#include "platform/Log.h"

#include <set>
#include <vector>

namespace Kiln {

namespace {

struct Line {
    std::string_view text;
    // For "a", an empty line, then "b", the line "b" has number 2 and fileLine 3.
    int number;   // over the non-empty lines
    int fileLine; // physical
};

// Empty cells are kept so that positions match the columns: two tabs in a row yield an empty cell
// between them. The result has at least one cell, which makes front() valid for the caller.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> cells;
    size_t start = 0;
    while (true) {
        size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            cells.push_back(line.substr(start));
            break;
        }
        cells.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    return cells;
}

} // namespace

ParsedTable D2TableMgr::LoadTable(const std::optional<TextResource>& resource, int fieldLine, int contentLine) {
    if (!resource) return {};
    return LoadTableByText(resource->name, resource->text, fieldLine, contentLine);
}

ParsedTable D2TableMgr::LoadTableByText(std::string_view tableName, std::string_view tableText, int fieldLine,
                                        int contentLine) {
    ParsedTable table;
    table.name = std::string(tableName);

    std::vector<Line> lines;
    int fileLine = 0;
    size_t start = 0;
    while (start <= tableText.size()) {
        size_t lf = tableText.find('\n', start);
        // The last line may lack a line feed; start then moves past the size and ends the loop.
        if (lf == std::string_view::npos) lf = tableText.size();
        ++fileLine;
        std::string_view text = tableText.substr(start, lf - start);
        // Only zero-length lines are dropped here. A line holding just a carriage return still
        // takes a number and shifts those after it.
        if (!text.empty()) lines.push_back({text, static_cast<int>(lines.size()) + 1, fileLine});
        start = lf + 1;
    }

    bool haveFields = false;
    std::set<std::string, std::less<>> seenKeys;
    for (const auto& line : lines) {
        if (line.number < fieldLine) continue;
        // Coming before the field line test, this leaves haveFields false when the field line is
        // blank, which the first non-blank content line then reports.
        if (CellText::IsBlank(line.text)) continue;
        if (line.number == fieldLine) {
            for (auto cell : SplitTabs(line.text)) table.fieldNames.emplace_back(CellText::Trim(cell));
            haveFields = true;
            table.fieldFileLine = line.fileLine;
            continue;
        }
        if (line.number < contentLine) continue;
        if (!haveFields) {
            Engine::Log::Error("ParseTable fieldCnt null(fieldLine: {}), name: {}", fieldLine, tableName);
            table.issues.push_back({line.fileLine, "no field names on line " + std::to_string(fieldLine)});
            table.rows.clear();
            return table;
        }
        auto cells = SplitTabs(line.text);
        if (cells.size() < 2 && cells.size() < table.fieldNames.size()) {
            Engine::Log::Error(fmt::runtime(RefBase::kEmptyRowError), tableName, line.number);
            table.issues.push_back({line.fileLine, "a row with a single cell is skipped"});
            continue;
        }
        // The key is compared untrimmed, so "7" and "7 " count as different rows here.
        std::string key(cells.front());
        if (!seenKeys.insert(key).second) {
            // Two rows under one first cell would make the table ambiguous;
            // the first one is kept so that nothing already read changes.
            Engine::Log::Error("ParseTable duplicate first cell \"{}\", name: {}, line: {}", key, tableName,
                               line.number);
            table.issues.push_back({line.fileLine, "first cell \"" + key + "\" repeats an earlier row; row skipped"});
            continue;
        }
        TableRow row;
        row.key = std::move(key);
        row.lineNumber = line.number;
        row.fileLine = line.fileLine;
        for (size_t f = 0; f < table.fieldNames.size(); ++f) {
            // A short row gets empty text for its missing cells, so each named column is present;
            // cells beyond the last column name are ignored.
            row.fields[table.fieldNames[f]] = f < cells.size() ? std::string(CellText::Trim(cells[f])) : std::string();
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

} // namespace Kiln
