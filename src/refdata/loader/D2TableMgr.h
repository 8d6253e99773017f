#pragma once

#include "refdata/loader/CellText.h"
#include "refdata/loader/ParsedTable.h"
#include "refdata/loader/RefBase.h"
#include "refdata/loader/TextResource.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Kiln {

// The tab-separated table parser and the step that turns rows into records.
class D2TableMgr {
public:
    // An empty table when there is no resource.
    static ParsedTable LoadTable(const std::optional<TextResource>& resource, int fieldLine, int contentLine);

    // Lines split at line feeds with empty lines dropped before numbering;
    // line `fieldLine` holds the column names, rows start at `contentLine`.
    // Short rows, a blank field line and repeated first cells are logged,
    // noted in the table's issues and stepped over.
    static ParsedTable LoadTableByText(std::string_view tableName, std::string_view tableText, int fieldLine,
                                       int contentLine);

    template <typename K, typename V>
    static bool LoadByTable(std::map<K, std::unique_ptr<V>>& table, const ParsedTable& parsed) {
        int line = 3;
        for (const auto& row : parsed.rows) {
            LoadGenericLineBySelf(table, row.fields, line);
            ++line;
        }
        return true;
    }

    // Builds one record and stores it under its key column; a later row with
    // the same key replaces the earlier record.
    template <typename K, typename V>
    static void LoadGenericLineBySelf(std::map<K, std::unique_ptr<V>>& table, const RowMap& row, int line) {
        auto record = std::make_unique<V>();
        auto it = row.find(record->GetFirstKeyName());
        std::string_view cell = it == row.end() ? std::string_view() : std::string_view(it->second);
        K key{};
        if constexpr (std::is_integral_v<K>) {
            key = static_cast<K>(CellText::ToInt(cell).value_or(0));
        } else {
            key = K(cell);
        }
        record->LoadByLine(row, line);
        RefBase::ClearData();
        table[key] = std::move(record);
    }
};

} // namespace Kiln
