/*
 * Pins down the enumerations and name tables behind game status, adverts, fly rewards, haptics and
 * analytics. A sub status finds its main status through shared bits, and the first match in the
 * table wins, so the tables are checked to be ascending. Advert and analytics names are compared
 * as exact text, since a changed name would no longer match what was stored or reported before.
 */
#include "data/AnalyticsEventName.h"
#include "data/CommonAdType.h"
#include "data/FlyRewardType.h"
#include "data/GameStatus.h"
#include "data/GameStatusExtension.h"
#include "platform/haptics/HapticsService.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Kiln::GameMainStatus;
using Kiln::GameSubStatus;

// Status values are read as bits. EndSuccess and EndFail both share one with End, while 0 and 256
// share none with any main status and fall back to Idle.
TEST(GameStatusTest, SubStatusMapsToTheFirstMainStatusSharingABit) {
    const std::pair<GameSubStatus, GameMainStatus> cases[] = {
        {GameSubStatus::Idle, GameMainStatus::Idle},         {GameSubStatus::Ready, GameMainStatus::Ready},
        {GameSubStatus::Running, GameMainStatus::Running},   {GameSubStatus::Continue, GameMainStatus::Running},
        {GameSubStatus::Pause, GameMainStatus::Pause},       {GameSubStatus::EndSuccess, GameMainStatus::End},
        {GameSubStatus::EndFail, GameMainStatus::End},       {static_cast<GameSubStatus>(0), GameMainStatus::Idle},
        {static_cast<GameSubStatus>(256), GameMainStatus::Idle},
    };
    for (const auto& [sub, main] : cases) {
        EXPECT_EQ(Kiln::GameStatusExtension::ToGameStatus(sub), main) << static_cast<int>(sub);
    }
}

// Values strictly ascending: ToGameStatus depends on it for the main
// statuses, and for the others an out-of-order row is a sign of a slip.
template <typename E>
void ExpectAscending(const char* what) {
    bool first = true;
    int last = 0;
    for (const auto& entry : Tallow::EnumEntries<E>()) {
        // The first row has nothing before it; comparing it with the starting 0 would fail a table
        // that begins at 0 or below.
        if (!first) {
            EXPECT_GT(static_cast<int>(entry.value), last) << what << " " << entry.name;
        }
        first = false;
        last = static_cast<int>(entry.value);
    }
}

TEST(GameStatusTest, NameTablesAreAscendingAndNamed) {
    ExpectAscending<GameSubStatus>("GameSubStatus");
    ExpectAscending<GameMainStatus>("GameMainStatus");
    ExpectAscending<Kiln::CommonAdType>("CommonAdType");
    ExpectAscending<Kiln::FlyRewardType>("FlyRewardType");
    EXPECT_EQ(Tallow::EnumToText(GameSubStatus::EndSuccess), "EndSuccess");
    EXPECT_EQ(Tallow::EnumToText(GameMainStatus::End), "End");
    // A value with no row of its own is written as its number.
    EXPECT_EQ(Tallow::EnumToText(static_cast<GameSubStatus>(3)), "3");

    std::set<std::string_view> names;
    for (const auto& [value, name] : Engine::kHapticPresetNames) {
        // insert reports false for a name already in the set, so a repeated name fails here.
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(Engine::HapticPresetName(value), name);
    }

    // The advert names are part of stored keys: pinned at both ends, and
    // dense from 88 to 110 so every value has exactly one row.
    const auto ads = Tallow::EnumEntries<Kiln::CommonAdType>();
    EXPECT_EQ(ads.front().name, "CommonAD_Income");
    EXPECT_EQ(static_cast<int>(ads.front().value), 88);
    EXPECT_EQ(ads.back().name, "CommonAD_SkipWait");
    EXPECT_EQ(static_cast<int>(ads.back().value), 110);
    // 23 strictly ascending rows from 88 to 110 leave no room for a gap.
    EXPECT_EQ(ads.size(), 110u - 88u + 1u);
    EXPECT_EQ(Tallow::EnumToText(Kiln::CommonAdType::CommonAD_Spin), "CommonAD_Spin");
    // Reading a name back ignores case.
    EXPECT_EQ(Tallow::EnumFromText<Kiln::CommonAdType>("commonad_spin"), Kiln::CommonAdType::CommonAD_Spin);
}

TEST(AnalyticsEventNameTest, IdsAreZeroPadded) {
    using Kiln::AnalyticsEventName;
    EXPECT_EQ(AnalyticsEventName::FloorUnlock(2, 7), "FloorUnlock:0002_007");
    EXPECT_EQ(AnalyticsEventName::FactoryUnlock(1), "FactoryUnlock:0001");
    EXPECT_EQ(AnalyticsEventName::PrestigeUp(6, 10, 12), "PrestigeUp:0006_010_012");
    EXPECT_EQ(AnalyticsEventName::FactoryUpLevel(3, 0), "FactoryUpLevel:0003_000");
    // Wider than the padding keeps every digit; a sign goes in front.
    EXPECT_EQ(AnalyticsEventName::FactoryUpLevel(12345, 1000), "FactoryUpLevel:12345_1000");
    // The sign is not counted in the width: 7 is padded to 007 and then gets its minus.
    EXPECT_EQ(AnalyticsEventName::Padded(-7, 3), "-007");
    // The smallest int has no positive counterpart in 32 bits, so a plain negation would not do
    // here.
    EXPECT_EQ(AnalyticsEventName::Padded(-2147483647 - 1, 4), "-2147483648");
}

} // namespace
