/*
 * Answers from the last sum while both the factory and the research epoch match, and otherwise
 * asks UpgradeMgr and remembers the new pair.
 */
#include "economy/upgrade/ProfitCache.h"

#include "economy/upgrade/UpgradeMgr.h"

namespace Kiln {

float ProfitCache::Get(int facID) const {
    if (!UpgradeMgr::HasInstance()) return 0.0f;
    const uint64_t epoch = UpgradeMgr::ProfitEpoch();
    if (mEpoch != epoch || mFacID != facID) {
        mSum = UpgradeMgr::Instance()->GetProfit(mType, facID);
        mFacID = facID;
        mEpoch = epoch;
    }
    return mSum;
}

} // namespace Kiln
