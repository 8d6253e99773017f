#pragma once

#include "refdata/loader/CellText.h"
#include "refdata/loader/ParsedTable.h"
#include "refdata/loader/RefEnum.h"

#include "platform/Log.h"

#include <string>
#include <string_view>

namespace Kiln {

// Base of every table record. A record reads its own columns in LoadByLine
// with the typed getters, which are only valid while that call runs.
class RefBase {
public:
    // The row being read; set by LoadByLine, cleared by ClearData.
    static inline RowMap lineValue;

    // 3 for the first stored row, +1 per following stored row.
    int line = 0;

    virtual ~RefBase() = default;

    // The name of the key column.
    virtual std::string_view GetFirstKeyName() const { return "refbase"; }
    // Record types call this first, then read their columns.
    virtual void LoadByLine(const RowMap& row, int lineNo);
    // The record class name used in diagnostics ("RefFloor").
    virtual std::string_view RefName() const { return "RefBase"; }

    static void ClearData() { lineValue.clear(); }

    // Empty or unparsable cells read 0 without a message; a missing column
    // is logged and reads 0.
    int GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    std::string GetString(std::string_view key) const;

    // A member name (any case) or a number; an empty cell is the zero value.
    template <typename E>
    E GetEnum(std::string_view key) const {
        const std::string* cell = Cell(key);
        if (cell == nullptr || cell->empty()) return E{};
        if (auto value = RefEnum<E>::Parse(*cell)) return *value;
        LogBadEnum(key, RefEnum<E>::kTypeName, *cell);
        return E{};
    }

    static constexpr std::string_view kEmptyRowError = "这是一个空行,表:{0} , 行:{1}";
    static constexpr std::string_view kBadEnumError = "字段名{0}:填写错误 {1}枚举不存在{2}这个值, 将返回一个默认值";
    static constexpr std::string_view kBadCellError = "表\"{0}\"：第{1}行第{2}列数据填写错误: {3}";

private:
    // The cell of `key`, or null (after logging) when the row has no such column.
    const std::string* Cell(std::string_view key) const;
    static void LogBadEnum(std::string_view key, std::string_view typeName, std::string_view cell);
};

} // namespace Kiln
