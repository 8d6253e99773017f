#include "economy/coin/Money.h"
#include "economy/offline/OfflineMath.h"

#include <gtest/gtest.h>

#include <charconv>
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

TEST(Money, CapSurvivesTheStoredTextFormat) {
    // The store keeps 15 significant digits; the cap must read back as itself
    // (DBL_MAX would round up and read back as infinity).
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, Money::kMaxMoney, std::chars_format::general, 15);
    ASSERT_EQ(ec, std::errc());
    double back = 0.0;
    std::from_chars(buf, end, back);
    EXPECT_EQ(back, Money::kMaxMoney);

    auto [end2, ec2] = std::to_chars(buf, buf + sizeof buf, std::numeric_limits<double>::max(),
                                     std::chars_format::general, 15);
    ASSERT_EQ(ec2, std::errc());
    double big = 0.0;
    auto res = std::from_chars(buf, end2, big);
    EXPECT_EQ(res.ec, std::errc::result_out_of_range);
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
