/*
 * Works out and pays the offline offer, reading income from FactoryMgr and moving coins and
 * diamonds through CoinMgr and DataMgr.
 */
#include "meta/offline/OfflineOfferInfo.h"

#include "data/DataMgr.h"
#include "economy/coin/CoinMgr.h"
#include "economy/factory/FactoryMgr.h"

namespace Kiln {

OfflineOfferInfo OfflineOfferInfo::ForSeconds(int64_t offlineSecs, int diamondCost) {
    OfflineOfferInfo offer;
    // Two hours away at 10 a second make 10 * 7200 = 72000.
    offer.reward = FactoryMgr::Instance()->IncomeBasePerSec() * static_cast<double>(offlineSecs);
    offer.diamondCost = diamondCost;
    return offer;
}

bool OfflineOfferInfo::CanPayDiamonds() const { return DataMgr::Instance()->mDiamond() >= diamondCost; }

void OfflineOfferInfo::Collect(int multi) const { CoinMgr::Instance()->AddCoin(reward * multi); }

bool OfflineOfferInfo::TakeForDiamonds() const {
    if (!CanPayDiamonds()) return false;
    // The price is taken as a negative addition, after the balance check above.
    DataMgr::Instance()->AddDiamond(-static_cast<double>(diamondCost));
    Collect(kDiamondMulti);
    return true;
}

} // namespace Kiln
