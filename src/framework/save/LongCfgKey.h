#pragma once

#include "framework/save/CfgKey.h"
#include "framework/save/LoadBounds.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tallow {

// A 64-bit integer in a string entry, as decimal digits. Text that does
// not parse (white space around and a leading sign are allowed) reads 0.
class LongCfgKey final : public CfgKey<int64_t> {
public:
    LongCfgKey(std::string key, int64_t defaultVal);
    // A stored value outside the bounds is repaired as it loads.
    LongCfgKey(std::string key, int64_t defaultVal, LoadBounds<int64_t> bounds);

    void SaveVal(const std::string& key, int64_t val) override;
    int64_t LoadVal(const std::string& key, int64_t defaultVal) override;

private:
    std::optional<LoadBounds<int64_t>> mBounds;
};

} // namespace Tallow
