/*
 * Buys items from a three-row shop table and checks the effect on coins, diamonds, the profit buff
 * and the tip shown to the player. The purchase tests set a diamond balance, call Unlock on an
 * item and compare the balances before and after. Where a time warp is bought, income is started
 * or replaced first, because the payout is computed from it.
 */
#include "meta/MetaFixture.h"

#include "economy/factory/IModeIncome.h"
#include "framework/util/FrameworkUtil.h"

using namespace MetaTest;
using Kiln::ItemType;

namespace {

class ShopMgrTest : public MetaFixture {
protected:
    void SetUp() override {
        // Assigned before the base SetUp so that the rows exist when the managers come up. Param
        // is the price in diamonds and Value a length in seconds: item 1 costs 10 and stands for
        // 3600 s.
        mShopTable = Table("ItemId\tItemType\tParam\tValue\tDesc",
                           {"1\tTimeWarp\t10\t3600\t1 Hour", "2\tBoost\t20\t1800\t30 Minutes", "3\tTimeWarp\t40\t14400\t4 Hours"});
        MetaFixture::SetUp();
    }
    const Kiln::ShopItemInfo& Item(int id) { return *Kiln::ShopMgr::Instance()->ItemOfID(id); }
};

} // namespace

TEST_F(ShopMgrTest, ItemsAreGroupedByTypeInTableOrder) {
    auto warps = Kiln::ShopMgr::Instance()->GetTypeList(ItemType::TimeWarp);
    ASSERT_EQ(warps.size(), 2u);
    EXPECT_EQ(warps[0].mRefShop->ItemId, 1);
    EXPECT_EQ(warps[1].mRefShop->ItemId, 3);
    EXPECT_EQ(Kiln::ShopMgr::Instance()->GetTypeList(ItemType::Boost).size(), 1u);
}

TEST_F(ShopMgrTest, ATimeWarpPaysItsSecondsOfIncomeForDiamonds) {
    const double income = StartIncome();
    // Enough for one purchase but not two: 15 - 10 leaves 5, so the second Unlock is refused.
    SetDiamonds(15);
    const double coins = Coins();
    EXPECT_TRUE(Item(1).Unlock());
    EXPECT_EQ(Coins(), coins + income * 3600.0);
    EXPECT_EQ(Diamonds(), 5.0);
    ASSERT_FALSE(mTips.empty());
    EXPECT_EQ(mTips.back(), "Get " + ::FrameworkUtil::ShortStr(income * 3600.0).str() + " Cash!");
    // Too few diamonds: refused, nothing paid or spent.
    EXPECT_FALSE(Item(1).CanUnlocked());
    EXPECT_FALSE(Item(1).Unlock());
    EXPECT_EQ(mTips.back(), "Msg_NoEnoughtDiamond");
    EXPECT_EQ(Diamonds(), 5.0);
    EXPECT_EQ(Coins(), coins + income * 3600.0);
}

TEST_F(ShopMgrTest, ABoostOpensTheProfitBuffForItsSeconds) {
    // Exactly the price, so a balance equal to the cost must be accepted and end at zero.
    SetDiamonds(20);
    EXPECT_TRUE(Item(2).Unlock());
    EXPECT_TRUE(Kiln::BufferMgr::Instance()->ProfitOpen());
    EXPECT_NEAR(Kiln::BufferMgr::Instance()->QueryProfitMultiTime(), 1800.0f, 1.0f);
    EXPECT_EQ(mTips.back(), "Profit X2!");
    EXPECT_EQ(Diamonds(), 0.0);
}

namespace {

class TenPerSecond final : public Kiln::IModeIncome {
public:
    double IncomeBasePerSec() override { return 10.0; }
};

} // namespace

// An hour's time warp at 10 coins a second pays 36000 and says so.
TEST_F(ShopMgrTest, AnHourOfTimeWarpAtTenASecondPays36000) {
    TenPerSecond income;
    // The replacement is a local object, so the earlier source goes back before the test returns;
    // otherwise the manager would keep a dangling pointer.
    Kiln::IModeIncome* before = Kiln::FactoryMgr::Instance()->mIModeIncome;
    Kiln::FactoryMgr::Instance()->RegIncome(&income);
    SetDiamonds(10);
    const double coins = Coins();
    EXPECT_EQ(Item(1).TimeWarpCoins(), 36000.0);
    EXPECT_TRUE(Item(1).Unlock());
    EXPECT_EQ(Coins(), coins + 36000.0);
    EXPECT_EQ(mTips.back(), "Get 36K Cash!");
    Kiln::FactoryMgr::Instance()->RegIncome(before);
}
