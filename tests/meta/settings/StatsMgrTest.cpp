#include "meta/MetaFixture.h"

#include "framework/events/game/LGEventFactoryUpLevel.h"
#include "framework/events/game/LGEventPrestigeUpgrade.h"
#include "framework/events/game/LGRVRewardUser.h"
#include "meta/settings/StatsMgr.h"

using namespace MetaTest;

namespace {

class StatsMgrTest : public MetaFixture {
protected:
    void TearDown() override {
        Kiln::StatsMgr::IsEnabled = false;
        MetaFixture::TearDown();
    }
};

} // namespace

// Unlocks, prestiges, factory level-ups and paid adverts each count once,
// from the game's own events, and the counts outlive a restart; earnings,
// spending and play time are the missions' and the global data's totals.
TEST_F(StatsMgrTest, CountsTheGamesEventsAndKeepsThemAcrossARestart) {
    Kiln::StatsMgr* stats = Kiln::StatsMgr::Create();
    StartIncome(); // unlocks floor 1
    Tallow::EventManager::Broadcast(Tallow::LGEventPrestigeUpgrade(1, 1));
    Tallow::EventManager::Broadcast(Tallow::LGEventFactoryUpLevel(1));
    Tallow::EventManager::Broadcast(Tallow::LGRVRewardUser(std::any(Kiln::CommonAdType::CommonAD_Gift)));
    Tallow::EventManager::Broadcast(Tallow::LGRVRewardUser(std::any(Kiln::CommonAdType::CommonAD_Gift)));
    Kiln::CoinMgr::Instance()->AddCoin(500.0);
    Kiln::CoinMgr::Instance()->AddCoin(-200.0);
    EXPECT_EQ(stats->mFloorsUnlocked(), 1);
    EXPECT_EQ(stats->mPrestiges(), 1);
    EXPECT_EQ(stats->mFactoryLevelUps(), 1);
    EXPECT_EQ(stats->mAdsWatched(), 2);
    EXPECT_DOUBLE_EQ(stats->mTotalEarn(), Missions().mTotalEarn.Val());
    EXPECT_GE(stats->mTotalEarn(), 500.0);
    EXPECT_DOUBLE_EQ(stats->mTotalSpend(), Missions().mTotalSpend.Val());
    EXPECT_GE(stats->mTotalSpend(), 200.0);

    Restart();
    // The stored counts come back; a new event counts once.
    Kiln::StatsMgr* again = Kiln::StatsMgr::Create();
    Tallow::EventManager::Broadcast(Tallow::LGEventPrestigeUpgrade(1, 1));
    EXPECT_EQ(again->mFloorsUnlocked(), 1);
    EXPECT_EQ(again->mPrestiges(), 2);
    EXPECT_EQ(again->mFactoryLevelUps(), 1);
    EXPECT_EQ(again->mAdsWatched(), 2);
    EXPECT_EQ(mStore.GetInt("Stats_Prestiges", 0), 2);
}
