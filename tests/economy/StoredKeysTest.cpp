#include "economy/EconomyFixture.h"

#include "economy/factory/FactoryMath.h"
#include "economy/floor/FloorMath.h"
#include "framework/util/Util.h"

#include <cmath>

#include <optional>
#include <variant>

using namespace EconomyTest;

class StoredKeys : public EconomyFixture {};

// The saved game's format: key names and kinds exactly as earlier versions
// wrote them.
TEST_F(StoredKeys, ShortSessionWritesTheNamedKeys) {
    Floor(1, 1).TryUnlock();
    Frame(0.1f);
    // Earned in the frame the game pauses in: no later frame writes the
    // pile, the pause must.
    Floor(1, 1).TriggerAddCoin({});
    Floor(1, 1).TriggerAddCoin({});
    Kiln::BufferMgr::Instance()->OpenProfitBuff(-1);
    Kiln::OfflineMgr::Instance()->OnPause(true);

    auto kindOf = [](const std::string& key) -> std::optional<Engine::PrefKind> {
        auto value = Engine::PrefsStore::Current().Get(key);
        if (!value) return std::nullopt;
        return Engine::KindOf(*value);
    };
    auto text = [](const std::string& key) { return Engine::PrefsStore::Current().GetString(key, "<absent>"); };
    using Engine::PrefKind;
    EXPECT_EQ(kindOf("Fac_1_Floor_1_LV"), PrefKind::Int);
    EXPECT_EQ(Engine::PrefsStore::Current().GetInt("Fac_1_Floor_1_LV", 0), 1);
    EXPECT_EQ(kindOf("Fac_1_Unlocked"), PrefKind::Int);
    EXPECT_EQ(kindOf("Fac_CurFacID"), PrefKind::Int);
    EXPECT_EQ(text("Fac_1_Coin"), "8");
    EXPECT_EQ(text("Global_Coin"), "100");
    EXPECT_EQ(text("Fac_1_ProductIDs"), "0,1,2,3,4,5,6,7,8,9");
    EXPECT_EQ(kindOf("Fac_1_Product_0_IsSetInit"), std::nullopt); // placement keys are the view's to write
    EXPECT_EQ(text("Buff_Profit_2_EndTime"), std::to_string(Tallow::Util::CurrentSeconds() + 60));
    EXPECT_EQ(text("Global_LastTime"), std::to_string(Tallow::Util::CurrentSeconds()));

    // A 15-digit text: a pile of 2/3 * 10^20 is stored rounded.
    Factory(1).AddCoin(2e20 / 3.0);
    Factory(1).SyncCoinKey();
    EXPECT_EQ(text("Fac_1_Coin"), "6.66666666666667E+19");

    Floor(1, 1).OnSuccessUpgrade();
    EXPECT_EQ(kindOf("FloorUpgradeStep"), std::nullopt); // written on the first reveal, as an integer
    for (int lv = 2; lv < 6; ++lv) Floor(1, 1).OnSuccessUpgrade();
    EXPECT_EQ(kindOf("FloorUpgradeStep"), PrefKind::Int);
    EXPECT_EQ(Engine::PrefsStore::Current().GetInt("FloorUpgradeStep", 0), 3);
    Kiln::UpgradeMgr::Instance()->upgradeDic.front().second.front()->OnSuccessUpgrade();
    EXPECT_EQ(kindOf("Upgrade_1_LV"), PrefKind::Int);
}

// A damaged save: the balance, the pile and the levels are repaired as the
// next run loads them, so a negative pile collected cannot make the balance
// negative and no NaN is shown or written back.
TEST_F(StoredKeys, DamagedNumbersAreRepairedAtTheNextStart) {
    Floor(1, 1).TryUnlock();
    mStore.SetString("Global_Coin", "NaN");
    mStore.SetString("Fac_1_Coin", "-1E+20");
    mStore.SetInt("Fac_1_LV", 99);
    mStore.SetInt("Fac_1_Floor_1_LV", 1000);
    mStore.SetInt("Fac_1_Floor_1_PrestigeLV", -7);
    mStore.SetInt("Upgrade_3_LV", 500);
    mStore.SetString("Global_LastTime", "9223372036854775807");
    Restart();
    EXPECT_EQ(Kiln::OfflineMgr::Instance()->mKeyLastTimes->Val(), static_cast<int64_t>(Engine::Clock::kMaxSeconds));

    EXPECT_EQ(Coins(), 0.0);
    EXPECT_EQ(Factory(1).mCoin(), 0.0);
    EXPECT_EQ(Factory(1).mLevel(), Kiln::FactoryMath::kMaxFacLevel);
    EXPECT_EQ(Floor(1, 1).mLevel(), Kiln::FloorMath::kMaxFloorLevel);
    EXPECT_EQ(Floor(1, 1).mPrestigeLv(), 0);
    Factory(1).CollectCoin();
    EXPECT_GE(Coins(), 0.0);
    EXPECT_FALSE(std::isnan(Coins()));
    Kiln::UpgradeInfo* research = nullptr;
    for (auto& [type, rows] : Kiln::UpgradeMgr::Instance()->upgradeDic)
        for (auto& row : rows)
            if (row->mRefUpgrade->Index == 3) research = row.get();
    ASSERT_NE(research, nullptr);
    EXPECT_EQ(research->mLevel.Val(), 10);
}
