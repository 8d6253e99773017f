#pragma once

#include "framework/save/CfgKey.h"
#include "framework/save/LoadBounds.h"

#include <optional>
#include <string>

namespace Tallow {

// A double in a string entry, as text with 15 significant digits
// (NumberText). Every write rounds; so does a read of an absent key, which
// yields the default rounded. Text that does not parse reads 0.
class DoubleCfgKey final : public CfgKey<double> {
public:
    DoubleCfgKey(std::string key, double defaultVal);
    // A stored value outside the bounds is repaired as it loads.
    DoubleCfgKey(std::string key, double defaultVal, LoadBounds<double> bounds);

    void SaveVal(const std::string& key, double val) override;
    double LoadVal(const std::string& key, double defaultVal) override;

private:
    std::optional<LoadBounds<double>> mBounds;
};

} // namespace Tallow
