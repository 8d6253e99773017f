#include "economy/EconomyFixture.h"

#include "framework/events/game/LGCoinChange.h"
#include "framework/events/game/LGCoinOptChange.h"
#include "framework/events/game/LGEventAutoCollectTrigger.h"
#include "framework/send/Send.h"
#include "framework/util/Util.h"
#include "platform/Log.h"

#include <any>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "support/EventRecorder.h"

using namespace EconomyTest;

template <typename T>
using Counter = KilnTest::EventRecorder<T>;

class Offline : public EconomyFixture {
protected:
    // Leaves, comes back after `away` seconds, and runs the scheduler past
    // the one-second delay of the payout.
    double AwayAndBack(double away) {
        double before = Coins();
        Kiln::OfflineMgr::Instance()->OnPause(true);
        Engine::Clock::AddOffset(away);
        Kiln::OfflineMgr::Instance()->OnPause(false);
        Run(0.9f);
        EXPECT_EQ(Coins(), before) << "paid before its delay";
        Run(0.2f);
        return Coins() - before;
    }
    std::vector<std::pair<int64_t, double>> mWindows;
    void SetUp() override {
        EconomyFixture::SetUp();
        Kiln::EconomyHooks::Bound().OpenOfflineWindow = [this](int64_t secs, double reward) {
            mWindows.emplace_back(secs, reward);
        };
    }
};

// Worked out by hand from the fixture's tables, never from the code under
// test. Factory 1 at level 0 (level factor 10^0 = 1), no research and no
// profit buff unless a case says so:
//   price P = 10^(F-1) * (7L + 3) * 2 * S * B   (S = 1 + research, B = 2 with the profit buff)
//   base income = P / interval(L), interval 3.636 s at levels 1-4, 2 s at 5-9
//   income = base * speed, speed 2 while the boost is on
//   one hour away caps at 300 s: paid = base * 300 * 0.1, offered = base * 300
//   (paid and offered from the base: the boost has no say in what came in
//   while the game was closed)
struct IncomeCase {
    const char* name;
    void (*setup)(EconomyTest::EconomyFixture&);
    double base, boosted, paid, offered;
};

void PrintTo(const IncomeCase& c, std::ostream* out) { *out << c.name; }

class OfflineByHand : public Offline, public ::testing::WithParamInterface<IncomeCase> {};

TEST_P(OfflineByHand, IncomesAndOfflinePay) {
    const IncomeCase& c = GetParam();
    c.setup(*this);
    auto near = [](double expected) { return std::abs(expected) * 1e-6; };
    EXPECT_NEAR(Model().IncomeBasePerSec(), c.base, near(c.base));
    EXPECT_NEAR(Model().IncomePerSec(), c.base, near(c.base)) << "no boost yet";
    Kiln::BufferMgr::Instance()->OpenBoost();
    EXPECT_NEAR(Model().IncomeBasePerSec(), c.base, near(c.base)) << "the boost changed the base";
    EXPECT_NEAR(Model().IncomePerSec(), c.boosted, near(c.boosted));
    EXPECT_NEAR(AwayAndBack(3600), c.paid, near(c.paid));
    ASSERT_EQ(mWindows.size(), 1u);
    EXPECT_EQ(mWindows[0].first, 300);
    EXPECT_NEAR(mWindows[0].second, c.offered, near(c.offered));
}

namespace {
Kiln::UpgradeInfo& UpgradeRow(int index) {
    for (auto& [type, rows] : Kiln::UpgradeMgr::Instance()->upgradeDic)
        for (auto& row : rows)
            if (row->mRefUpgrade->Index == index) return *row;
    throw std::runtime_error("no upgrade row " + std::to_string(index));
}
Kiln::FloorInfo& FloorOf(int facID, int floorID) {
    return *Kiln::FactoryDataMgr::Instance()->FactoryOfID(facID)->FloorInfoOfID(floorID);
}
} // namespace

INSTANTIATE_TEST_SUITE_P(
    Cases, OfflineByHand,
    ::testing::Values(
        // P = 1 * 10 * 2 = 20 every 3.636 s.
        IncomeCase{"Floor1Level1", [](auto&) { FloorOf(1, 1).OnSuccessUnlocked(); }, 20 / 3.636, 40 / 3.636,
                   20 / 3.636 * 30, 20 / 3.636 * 300},
        // P = 1 * 38 * 2 = 76 every 2 s.
        IncomeCase{"Floor1Level5",
                   [](auto&) {
                       FloorOf(1, 1).OnSuccessUnlocked();
                       for (int i = 0; i < 4; ++i) FloorOf(1, 1).OnSuccessUpgrade();
                   },
                   38, 76, 38 * 30, 38 * 300},
        // Floor 3: P = 100 * 10 * 2 = 2000; with floor 1, 2020 every 3.636 s.
        IncomeCase{"Floors1And3",
                   [](auto&) {
                       FloorOf(1, 1).OnSuccessUnlocked();
                       FloorOf(1, 3).OnSuccessUnlocked();
                   },
                   2020 / 3.636, 4040 / 3.636, 2020 / 3.636 * 30, 2020 / 3.636 * 300},
        // One level of price research (+0.5) and one of revenue (+0.25):
        // S = 1.75, P = 35.
        IncomeCase{"PriceAndRevenueResearch",
                   [](auto&) {
                       FloorOf(1, 1).OnSuccessUnlocked();
                       UpgradeRow(3).OnSuccessUpgrade();
                       UpgradeRow(4).OnSuccessUpgrade();
                   },
                   35 / 3.636, 70 / 3.636, 35 / 3.636 * 30, 35 / 3.636 * 300}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Offline, FirstLaunchPaysNothing) {
    Engine::LogCapture log;
    Kiln::OfflineMgr::Instance()->OnPause(false);
    Run(2.0f);
    EXPECT_EQ(Coins(), 100.0);
    EXPECT_FALSE(log.ContainsSubstring("passTime"));
}

TEST_F(Offline, PaysATenthOfTheCappedTimeAndOffersTheWindowAfterAMinute) {
    Floor(1, 1).OnSuccessUnlocked();
    const double income = 20 / 3.636; // floor 1 at level 1, as worked out above
    struct Case {
        double away;
        double paidSecs;
        bool window;
    };
    for (const Case& c : {Case{30, 3, false}, Case{60, 6, false}, Case{3600, 30, true}}) {
        mWindows.clear();
        Engine::LogCapture log;
        double paid = AwayAndBack(c.away);
        EXPECT_NEAR(paid, income * c.paidSecs, income * c.paidSecs * 1e-6) << c.away;
        EXPECT_TRUE(log.Contains("passTime " + std::to_string(static_cast<int>(c.away))));
        ASSERT_EQ(mWindows.size(), c.window ? 1u : 0u) << c.away;
        if (c.window) {
            EXPECT_EQ(mWindows[0].first, 300);
            EXPECT_NEAR(mWindows[0].second, income * 300, income * 300 * 1e-6);
        }
    }
}

TEST_F(Offline, NoIncomeNoPayNoWindow) {
    EXPECT_EQ(AwayAndBack(3600), 0.0);
    EXPECT_TRUE(mWindows.empty());
}

TEST_F(Offline, ClockSetBackPaysNothingAndTakesNothing) {
    Floor(1, 1).OnSuccessUnlocked();
    Engine::LogCapture log;
    std::vector<int64_t> raised;
    Kiln::OfflineMgr::Instance()->OnOfflineSeconds.AddCallable([&](int64_t s) { raised.push_back(s); });
    EXPECT_EQ(AwayAndBack(-7200), 0.0);
    EXPECT_TRUE(log.Contains("passTime 0"));
    EXPECT_EQ(raised, std::vector<int64_t>{0});
    EXPECT_TRUE(mWindows.empty());
    // The new leave time is stored, so the next absence counts from now.
    EXPECT_NEAR(static_cast<double>(Kiln::OfflineMgr::Instance()->mKeyLastTimes->Val()),
                static_cast<double>(Tallow::Util::CurrentSeconds()), 2.0);
    double paid = AwayAndBack(30);
    EXPECT_NEAR(paid, 20 / 3.636 * 3, 1e-6);
}
