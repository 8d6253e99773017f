#pragma once

#include "framework/save/CfgKey.h"

#include <string>

namespace Tallow {

// A double in a string entry, as text with 15 significant digits
// (NumberText). Every write rounds; so does a read of an absent key, which
// yields the default rounded. Text that does not parse reads 0.
class DoubleCfgKey final : public CfgKey<double> {
public:
    DoubleCfgKey(std::string key, double defaultVal);

    void SaveVal(const std::string& key, double val) override;
    double LoadVal(const std::string& key, double defaultVal) override;
};

} // namespace Tallow
