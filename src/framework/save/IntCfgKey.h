#pragma once

#include "framework/save/CfgKey.h"

#include <cstdint>
#include <string>

namespace Tallow {

// A 32-bit integer in an integer entry.
class IntCfgKey final : public CfgKey<int32_t> {
public:
    IntCfgKey(std::string key, int32_t defaultVal);

    void SaveVal(const std::string& key, int32_t val) override;
    int32_t LoadVal(const std::string& key, int32_t defaultVal) override;
};

} // namespace Tallow
