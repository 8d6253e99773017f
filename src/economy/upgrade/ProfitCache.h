#pragma once

#include "economy/upgrade/ProfitType.h"

#include <cstdint>

namespace Kiln {

// One research profit sum kept by a reader that asks for it every frame (a
// belt speed, per product): it is looked up again only after a research
// level changed or the research rows were rebuilt.
class ProfitCache {
public:
    explicit ProfitCache(ProfitType type) : mType(type) {}

    // UpgradeMgr::GetProfit of the type for the factory; 0 while there is no
    // research manager.
    float Get(int facID) const;

private:
    ProfitType mType;
    mutable uint64_t mEpoch = 0; // 0: nothing kept
    mutable int mFacID = 0;
    mutable float mSum = 0.0f;
};

} // namespace Kiln
