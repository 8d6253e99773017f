#pragma once

#include "framework/save/CfgKey.h"

#include <cstdint>
#include <string>

namespace Tallow {

// A 64-bit integer in a string entry, as decimal digits. Text that does
// not parse (white space around and a leading sign are allowed) reads 0.
class LongCfgKey final : public CfgKey<int64_t> {
public:
    LongCfgKey(std::string key, int64_t defaultVal);

    void SaveVal(const std::string& key, int64_t val) override;
    int64_t LoadVal(const std::string& key, int64_t defaultVal) override;
};

} // namespace Tallow
