#pragma once

#include "framework/save/CfgKey.h"

#include <string>

namespace Tallow {

// A 32-bit float in a float entry, exactly.
class FloatCfgKey final : public CfgKey<float> {
public:
    FloatCfgKey(std::string key, float defaultVal);

    void SaveVal(const std::string& key, float val) override;
    float LoadVal(const std::string& key, float defaultVal) override;
};

} // namespace Tallow
