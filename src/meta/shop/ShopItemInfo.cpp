/*
 * Prices, pays for and applies one shop item, working from its table row. Unlock tests the balance
 * through CanUnlocked, takes the diamonds, then opens the buff or adds the coins that
 * TimeWarpCoins works out from the current income.
 */
#include "meta/shop/ShopItemInfo.h"

#include "data/DataMgr.h"
#include "economy/buff/BufferMgr.h"
#include "economy/coin/CoinMgr.h"
#include "economy/factory/FactoryMgr.h"
#include "economy/hook/EconomyHooks.h"
#include "framework/util/FrameworkUtil.h"
#include "framework/util/Util.h"
#include "refdata/tables/shop/RefShop.h"

namespace Kiln {

// A balance equal to the price is enough.
bool ShopItemInfo::CanUnlocked() const { return DataMgr::Instance()->mDiamond() >= mRefShop->Param; }

double ShopItemInfo::TimeWarpCoins() const {
    if (mRefShop->ItemType != ItemType::TimeWarp) return 0.0;
    // At 50 coins a second, a Value of 3600 gives 180000 coins.
    return FactoryMgr::Instance()->IncomeBasePerSec() * mRefShop->Value;
}

bool ShopItemInfo::Unlock() const {
    if (!CanUnlocked()) {
        EconomyHooks::Tip("Msg_NoEnoughtDiamond");
        return false;
    }
    // The price is taken as a negative addition, after the test above.
    DataMgr::Instance()->AddDiamond(-static_cast<double>(mRefShop->Param));
    if (mRefShop->ItemType == ItemType::Boost) {
        BufferMgr::Instance()->OpenProfitBuff(mRefShop->Value);
        EconomyHooks::Tip("Profit X2!");
    } else {
        double coins = TimeWarpCoins();
        CoinMgr::Instance()->AddCoin(coins);
        // The toast takes finished text: the amount goes into the term's
        // own wording, or a Chinese player would read it in English.
        EconomyHooks::Tip(
            Tallow::Util::Format(Tallow::Util::Translate("Get {0} Cash!"), FrameworkUtil::ShortStr(coins).str()));
    }
    return true;
}

} // namespace Kiln
