#pragma once

#include "framework/save/CfgKey.h"
#include "framework/save/LoadBounds.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tallow {

// A 32-bit integer in an integer entry.
class IntCfgKey final : public CfgKey<int32_t> {
public:
    IntCfgKey(std::string key, int32_t defaultVal);
    // A stored value outside the bounds is repaired as it loads.
    IntCfgKey(std::string key, int32_t defaultVal, LoadBounds<int32_t> bounds);

    void SaveVal(const std::string& key, int32_t val) override;
    int32_t LoadVal(const std::string& key, int32_t defaultVal) override;

private:
    std::optional<LoadBounds<int32_t>> mBounds;
};

} // namespace Tallow
