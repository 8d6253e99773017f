/*
 * Serves typed reads from one static row shared by all records, so records must be filled one at a
 * time. LoadByLine stores the row, the getters look up cells in it, and after ClearData they would
 * log every column as missing.
 */
#include "refdata/loader/RefBase.h"

namespace Kiln {

void RefBase::LoadByLine(const RowMap& row, int lineNo) {
    lineValue = row;
    line = lineNo;
}

// The pointer refers into lineValue, so it must not be kept past the next LoadByLine or ClearData.
const std::string* RefBase::Cell(std::string_view key) const {
    auto it = lineValue.find(key);
    if (it != lineValue.end()) return &it->second;
    Engine::Log::Error(fmt::runtime(kBadCellError), RefName(), line, key, "");
    return nullptr;
}

void RefBase::LogBadEnum(std::string_view key, std::string_view typeName, std::string_view cell) {
    Engine::Log::Error(fmt::runtime(kBadEnumError), key, typeName, cell);
}

int RefBase::GetInt(std::string_view key) const {
    const std::string* cell = Cell(key);
    if (cell == nullptr) return 0;
    return CellText::ToInt(*cell).value_or(0);
}

float RefBase::GetFloat(std::string_view key) const {
    const std::string* cell = Cell(key);
    if (cell == nullptr) return 0.0f;
    return CellText::ToFloat(*cell).value_or(0.0f);
}

std::string RefBase::GetString(std::string_view key) const {
    const std::string* cell = Cell(key);
    return cell == nullptr ? std::string() : *cell;
}

} // namespace Kiln
