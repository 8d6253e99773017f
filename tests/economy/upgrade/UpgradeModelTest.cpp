#include "economy/EconomyFixture.h"

#include "framework/send/Send.h"

#include <any>
#include <cmath>

using namespace EconomyTest;
using Kiln::CheckStatus;
using Kiln::ProfitType;
using Kiln::UpgradeType;

class Research : public EconomyFixture {
protected:
    Kiln::UpgradeMgr& U() { return *Kiln::UpgradeMgr::Instance(); }
    Kiln::UpgradeInfo& Row(int index) {
        for (auto& [type, rows] : U().upgradeDic) {
            for (auto& row : rows) {
                if (row->mRefUpgrade->Index == index) return *row;
            }
        }
        ADD_FAILURE() << "no row " << index;
        return *U().upgradeDic.front().second.front();
    }
};

TEST_F(Research, ProfitPerFactoryAndLists) {
    Row(3).OnSuccessUpgrade(); // ProductPrice 0.5, factory 1
    Row(5).OnSuccessUpgrade(); // ConveyorSpeed 0.1, factory 2
    Row(5).OnSuccessUpgrade();
    Row(6).OnSuccessUpgrade(); // ResearchCost 0.05, factory 0
    EXPECT_FLOAT_EQ(U().GetProfit(ProfitType::ProductPrice, 1), 0.5f);
    EXPECT_FLOAT_EQ(U().GetProfit(ProfitType::ProductPrice, 2), 0.0f);
    EXPECT_FLOAT_EQ(U().GetProfit(ProfitType::ConveyorSpeed, 2), 0.2f);
    EXPECT_FLOAT_EQ(U().GetProfit(ProfitType::ConveyorSpeed, 1), 0.0f);
    EXPECT_FLOAT_EQ(U().GetProfit(ProfitType::ResearchCost, 1), 0.05f); // factory 0 counts everywhere
    EXPECT_FLOAT_EQ(U().GetProfit(ProfitType::ResearchCost, 2), 0.05f);
    EXPECT_FLOAT_EQ(U().GetProfit(ProfitType::FreeCash, 1), 0.0f);

    auto common1 = U().GetTypeList(UpgradeType::Common, 1);
    ASSERT_EQ(common1.size(), 2u); // rows 3 and 4; the factory-0 row 6 is not listed
    EXPECT_EQ(common1[0]->mRefUpgrade->Index, 3);
    EXPECT_EQ(U().GetTypeList(UpgradeType::Epic, 1).size(), 2u);
    EXPECT_EQ(U().GetTypeList(UpgradeType::Epic, 7).size(), 2u);
    // Types in the order they first occur in the table.
    EXPECT_EQ(U().upgradeDic.front().first, UpgradeType::Epic);
}

TEST_F(Research, CostsChecksAndPayment) {
    Kiln::UpgradeInfo& price = Row(3); // Common, BaseCost 10, GrindRate 1, factory 1
    EXPECT_NEAR(price.UpCost(), 18.6, 1e-4);
    Row(6).OnSuccessUpgrade(); // 5 % research discount
    EXPECT_NEAR(price.UpCost(), 18.6 * 0.95, 1e-4);
    SetCoins(17);
    EXPECT_EQ(price.CanUpgrade().mCheckStatus, CheckStatus::Fail_CoinNotEnough);
    EXPECT_EQ(price.CanFreeUpgradeCount(), 1);
    SetCoins(100);
    ASSERT_TRUE(price.CanUpgrade().mSuccess);
    price.Upgrade();
    EXPECT_NEAR(Coins(), 100 - 18.6 * 0.95, 1e-4);
    EXPECT_EQ(price.mLevel.Val(), 1);
    EXPECT_NEAR(price.UpCost(), 172.0 * 0.95, 1e-3);

    Kiln::UpgradeInfo& boost = Row(1); // Epic, BaseCost 5, GrindRate 2
    EXPECT_EQ(boost.UpCost(), 5.0);
    EXPECT_EQ(boost.CanUpgrade().mCheckStatus, CheckStatus::Fail_DiamondNotEnough);
    EXPECT_EQ(boost.CanFreeUpgradeCount(), 0);
    SetDiamonds(6);
    boost.Upgrade();
    EXPECT_EQ(Diamonds(), 1.0);
    EXPECT_EQ(boost.UpCost(), 7.0);
    EXPECT_EQ(boost.GetProfitStr(1), "+1 min");
    EXPECT_EQ(Row(6).GetProfitStr(1), "-5%");

    SetDiamonds(1e9);
    SetCoins(1e300);
    for (int i = 0; i < 2; ++i) Row(6).OnSuccessUpgrade(); // to its Max of 3
    EXPECT_TRUE(Row(6).IsMax());
    EXPECT_EQ(Row(6).CanUpgrade().mCheckStatus, CheckStatus::Fail_MAX);
    EXPECT_FLOAT_EQ(Row(6).LvProgress(), 1.0f);
    // Rows of factory 1 and 0 that can still be bought: 3, 4 (coins), 1, 2 (diamonds).
    EXPECT_EQ(U().GetCanUpgradeCount(1), 4);
}

TEST_F(Research, LevelChangeReachesPricesAndTheOpenWindow) {
    int refreshes = 0;
    auto receiver = Tallow::BroadcastCallBack::Callable([&](const std::vector<std::any>& args) {
        EXPECT_TRUE(args.empty());
        ++refreshes;
    });
    Tallow::Send::RegisterMsg(Tallow::SendType::ResearchRefresh, receiver);
    Kiln::FloorInfo& floor = Floor(1, 1);
    floor.OnSuccessUnlocked();
    EXPECT_EQ(floor.mStateUnitPrice.Val(), 20.0);
    Row(3).OnSuccessUpgrade(); // + 0.5 product price
    Row(4).OnSuccessUpgrade(); // + 0.25 revenue
    EXPECT_EQ(refreshes, 2);
    EXPECT_DOUBLE_EQ(floor.mStateUnitPrice.Val(), 20.0 * 1.75);
    // Conveyor research of factory 2 speeds its floors only.
    Row(5).OnSuccessUpgrade();
    Floor(2, 11).OnSuccessUnlocked();
    Factory(2).mKeyUnlocked.Val(true);
    EXPECT_FLOAT_EQ(Factory(2).mSpeedMulti(), 1.1f);
    EXPECT_FLOAT_EQ(Factory(1).mSpeedMulti(), 1.0f);
    EXPECT_FLOAT_EQ(Floor(2, 11).mInterval(), 3.636f / 1.1f);
    Tallow::Send::UnregisterMsg(Tallow::SendType::ResearchRefresh, receiver);
}

// The research sums behind every floor price are kept per factory; any write
// of a row's level, also one that skips OnSuccessUpgrade, must reach them.
TEST_F(Research, PriceSumsFollowEveryLevelWrite) {
    Engine::LogCapture log;
    Kiln::FloorInfo& floor = Floor(1, 1);
    floor.OnSuccessUnlocked();
    EXPECT_EQ(floor.mStateUnitPrice.Val(), 20.0);
    float productPrice = -1.0f;
    float revenue = -1.0f;
    U().GetPriceProfits(2, productPrice, revenue);
    EXPECT_EQ(productPrice, 0.0f);

    Row(3).mLevel.Val(2); // ProductPrice 0.5 per level, factory 1; no notification
    Row(4).OnSuccessUpgrade(); // Revenue 0.25, factory 1
    struct Sums {
        int fac;
        float productPrice, revenue;
    };
    // Factory 2 has no price research.
    for (const Sums& want : {Sums{1, 2 * 0.5f, 0.25f}, Sums{2, 0.0f, 0.0f}}) {
        U().GetPriceProfits(want.fac, productPrice, revenue);
        EXPECT_FLOAT_EQ(productPrice, want.productPrice) << want.fac;
        EXPECT_FLOAT_EQ(revenue, want.revenue) << want.fac;
    }
    EXPECT_DOUBLE_EQ(floor.mStateUnitPrice.Val(), 20.0 * 2.25);

    // Every computation logs its line, also when the price is unchanged.
    log.Clear();
    U().mSubject.Notify();
    U().mSubject.Notify();
    EXPECT_EQ(log.Count("mStateUnitPrice RefFloorID 1 value 45"), 2u);
}

// Belt speeds keep their research sum from frame to frame; a level write of
// any kind, and a new research manager, must reach them at once.
TEST_F(Research, BeltSpeedsFollowEveryLevelWrite) {
    Floor(2, 11).OnSuccessUnlocked();
    Factory(2).mKeyUnlocked.Val(true);
    ASSERT_FALSE(Floor(2, 11).mProductInfoList.empty());
    const Kiln::ProductInfo& product = *Floor(2, 11).mProductInfoList[0];
    EXPECT_FLOAT_EQ(product.mMoveSpeed(), 4.0f + 2.0f * 1.0f);
    struct Step {
        int level;
        float multi;
    };
    // Up through the upgrade, down through a bare write of the level.
    for (const Step step : {Step{1, 1.1f}, Step{2, 1.2f}, Step{0, 1.0f}}) {
        if (step.level == Row(5).mLevel.Val() + 1) Row(5).OnSuccessUpgrade();
        else Row(5).mLevel.Val(step.level);
        EXPECT_FLOAT_EQ(Factory(2).mSpeedMulti(), step.multi) << step.level;
        EXPECT_FLOAT_EQ(product.mMoveSpeed(), step.multi * (4.0f + 2.0f * step.multi)) << step.level;
        EXPECT_FLOAT_EQ(Factory(1).mSpeedMulti(), 1.0f) << "another factory's research";
    }
}
