#pragma once

#include "framework/save/CfgKey.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tallow {

// A list of strings in a string entry, joined with ",,". Reading splits at
// every ",," and keeps empty pieces, so an element that itself holds ",,"
// comes back as two, and an empty list comes back as one empty string. An
// absent key reads the default list.
class StrListCfgKey final : public CfgKey<std::vector<std::string>> {
public:
    static constexpr std::string_view kSeparator = ",,";

    StrListCfgKey(std::string key, std::vector<std::string> defaultVal);

    void SaveVal(const std::string& key, const std::vector<std::string>& val) override;
    std::vector<std::string> LoadVal(const std::string& key, const std::vector<std::string>& defaultVal) override;

    static std::string Join(const std::vector<std::string>& list);
    static std::vector<std::string> Split(std::string_view text);
};

} // namespace Tallow
