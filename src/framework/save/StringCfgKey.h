#pragma once

#include "framework/save/CfgKey.h"

#include <string>

namespace Tallow {

// A string in a string entry.
class StringCfgKey final : public CfgKey<std::string> {
public:
    StringCfgKey(std::string key, std::string defaultVal);

    void SaveVal(const std::string& key, const std::string& val) override;
    std::string LoadVal(const std::string& key, const std::string& defaultVal) override;
};

} // namespace Tallow
