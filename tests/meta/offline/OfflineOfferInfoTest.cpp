#include "meta/MetaFixture.h"

#include "meta/offline/OfflineOfferInfo.h"

using namespace MetaTest;

namespace {

class OfflineOfferInfoTest : public MetaFixture {};

} // namespace

// The offer is the full earnings of the capped time; the advert pays it
// twice, fifty diamonds three times; with too few diamonds nothing is
// spent or paid.
TEST_F(OfflineOfferInfoTest, AdvertPaysTwiceDiamondsThreeTimes) {
    const double income = StartIncome();
    ASSERT_GT(income, 0.0);
    const auto offer = Kiln::OfflineOfferInfo::ForSeconds(300, 50);
    ASSERT_TRUE(offer.IsWorthOffering());
    EXPECT_DOUBLE_EQ(offer.reward, income * 300);

    double coins = Coins();
    offer.Collect(Kiln::OfflineOfferInfo::kAdvertMulti);
    EXPECT_DOUBLE_EQ(Coins(), coins + income * 600);

    SetDiamonds(49);
    coins = Coins();
    EXPECT_FALSE(offer.CanPayDiamonds());
    EXPECT_FALSE(offer.TakeForDiamonds());
    EXPECT_EQ(Diamonds(), 49.0);
    EXPECT_EQ(Coins(), coins);

    SetDiamonds(50);
    EXPECT_TRUE(offer.TakeForDiamonds());
    EXPECT_EQ(Diamonds(), 0.0);
    EXPECT_DOUBLE_EQ(Coins(), coins + income * 900);
}

// Without an unlocked floor there is nothing to offer, however long the
// absence.
TEST_F(OfflineOfferInfoTest, NoIncomeNoOffer) {
    EXPECT_FALSE(Kiln::OfflineOfferInfo::ForSeconds(300, 50).IsWorthOffering());
}
