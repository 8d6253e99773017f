#pragma once

#include "framework/save/CfgKey.h"

#include <string>

namespace Tallow {

// A flag in an integer entry: 1 for true, 0 for false. Any other stored
// integer reads false.
class BoolCfgKey final : public CfgKey<bool> {
public:
    BoolCfgKey(std::string key, bool defaultVal);

    void SaveVal(const std::string& key, bool val) override;
    bool LoadVal(const std::string& key, bool defaultVal) override;
};

} // namespace Tallow
