#pragma once

#include "framework/save/CfgKey.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tallow {

// A list of 32-bit integers in a string entry, in decimal joined with ",".
// Reading drops every piece that is not an integer (white space around and a
// leading sign are allowed); an absent key, an empty text or one of white
// space only reads the default list.
class IntListCfgKey final : public CfgKey<std::vector<int32_t>> {
public:
    IntListCfgKey(std::string key, std::vector<int32_t> defaultVal);

    void SaveVal(const std::string& key, const std::vector<int32_t>& val) override;
    std::vector<int32_t> LoadVal(const std::string& key, const std::vector<int32_t>& defaultVal) override;

    static std::string Join(const std::vector<int32_t>& list);
    static std::vector<int32_t> Parse(std::string_view text);
};

} // namespace Tallow
