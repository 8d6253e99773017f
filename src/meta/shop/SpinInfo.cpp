/*
 * Works out what a wheel segment is worth and pays it, with GetReward taking its amount from
 * GetRewardValue.
 */
#include "meta/shop/SpinInfo.h"

#include "data/DataMgr.h"
#include "economy/coin/CoinMgr.h"
#include "economy/factory/FactoryMgr.h"
#include "refdata/tables/shop/RefSpin.h"

namespace Kiln {

using Tallow::RewardType;

double SpinInfo::GetRewardValue() const {
    switch (refSpin->RewardType) {
    case RewardType::Coin:
        // At 50 coins a second, a Value of 600 gives 30000 coins; diamonds use Value as it stands.
        return FactoryMgr::Instance()->IncomeBasePerSec() * refSpin->Value;
    case RewardType::Item:
        return 1.0;
    default:
        return refSpin->Value;
    }
}

void SpinInfo::GetReward() const {
    double value = GetRewardValue();
    if (refSpin->RewardType == RewardType::Diamond) {
        DataMgr::Instance()->AddDiamond(value);
    } else if (refSpin->RewardType == RewardType::Coin) {
        CoinMgr::Instance()->AddCoin(value);
    }
}

} // namespace Kiln
