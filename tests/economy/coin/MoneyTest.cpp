#include "economy/EconomyFixture.h"
#include "economy/coin/Money.h"
#include "economy/offline/OfflineMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Kiln::Money;
using Kiln::OfflineMath;

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
} // namespace

TEST(Money, InfiniteOrNaNCostsAreNeverAffordable) {
    EXPECT_TRUE(Money::CanAfford(100.0, 100.0));
    EXPECT_TRUE(Money::CanAfford(100.0, 0.0));
    EXPECT_FALSE(Money::CanAfford(99.0, 100.0));
    EXPECT_FALSE(Money::CanAfford(Money::kMaxMoney, kInf));
    EXPECT_FALSE(Money::CanAfford(kInf, kInf)); // even a poisoned balance
    EXPECT_FALSE(Money::CanAfford(Money::kMaxMoney, kNaN));
}

TEST(Money, SumsStayFinite) {
    EXPECT_EQ(Money::Add(100.0, -30.0), 70.0);
    EXPECT_EQ(Money::Add(100.0, kNaN), 100.0);
    EXPECT_EQ(Money::Add(0.0, kInf), Money::kMaxMoney);
    EXPECT_EQ(Money::Add(0.0, -kInf), -Money::kMaxMoney);
    EXPECT_EQ(Money::Add(Money::kMaxMoney, Money::kMaxMoney), Money::kMaxMoney);
    EXPECT_EQ(Money::Add(kInf, -kInf), 0.0); // both clamp first: max - max
    EXPECT_EQ(Money::Clamp(kNaN), 0.0);
}

// The save keeps 15 significant digits. A saturated balance and pile must
// read back as themselves at the next start; DBL_MAX would be written as
// 1.79769313486232E+308 and read back as infinity, poisoning every later sum.
class MoneyInTheSave : public EconomyTest::EconomyFixture {};

TEST_F(MoneyInTheSave, SaturatedBalanceAndPileReadBackAsTheCap) {
    Kiln::CoinMgr::Instance()->AddCoin(kInf);
    Factory(1).AddCoin(kInf);
    Factory(1).SyncCoinKey();
    auto& store = Engine::PrefsStore::Current();
    EXPECT_EQ(store.GetString("Global_Coin", ""), "1.79769313486231E+308");
    EXPECT_EQ(store.GetString("Fac_1_Coin", ""), "1.79769313486231E+308");
    Restart();
    EXPECT_EQ(Coins(), Money::kMaxMoney);
    EXPECT_EQ(Factory(1).mCoin(), Money::kMaxMoney);
}

TEST(OfflineMath, ElapsedCappedAndPaid) {
    struct Case {
        int64_t leave, now, capped;
        double income, paid;
    };
    const Case cases[] = {
        {1000, 1030, 30, 10.0, 30.0},      // 30 s: 3 s worth
        {1000, 1060, 60, 10.0, 60.0},      // 60 s: 6 s worth
        {1000, 4600, 300, 10.0, 300.0},    // an hour caps at 300 s: 30 s worth
        {1000, 4600, 300, 0.0, 0.0},       // no income
        {1000, 400, 0, 10.0, 0.0},         // clock set back: nothing, never negative
        {1000, 1000, 0, 10.0, 0.0},
    };
    for (const auto& c : cases) {
        int64_t secs = OfflineMath::CappedSeconds(OfflineMath::ElapsedSeconds(c.leave, c.now), 300);
        EXPECT_EQ(secs, c.capped);
        EXPECT_NEAR(OfflineMath::Payout(c.income, secs, 0.1f), c.paid, 1e-4);
    }
    EXPECT_EQ(OfflineMath::Payout(kInf, 300, 0.1f), Money::kMaxMoney);
}
