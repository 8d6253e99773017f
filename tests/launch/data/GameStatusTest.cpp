/*
 * Pins the status mapping, the name tables and the analytics event strings to exact values. The
 * tables are first checked as a whole for order and unique names, then the name lookups are
 * compared with their rows. Single values are pinned on top, because stored keys and event names
 * are built from these strings and a renamed row would no longer match them.
 */
#include "launch/data/AnalyticsEventName.h"
#include "launch/data/CommonAdType.h"
#include "launch/data/FlyRewardType.h"
#include "launch/data/GameStatus.h"
#include "launch/data/GameStatusExtension.h"
#include "platform/haptics/HapticsService.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Kiln::GameMainStatus;
using Kiln::GameSubStatus;

// Several sub statuses share one main status, as Running and Continue do. The casts 0 and 256 have
// no bit in common with any main status and pin the fallback, which is Idle.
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

// Values strictly ascending and names unique: a duplicate or out-of-order
// row would silently change a lookup or a stored name.
template <typename Table>
void ExpectOrderedUniqueTable(const Table& table, const char* what) {
    std::set<std::string_view> names;
    bool first = true;
    int last = 0;
    for (const auto& [value, name] : table) {
        // The first row has no predecessor. Comparing it with the initial 0 of last would wrongly
        // reject a table whose first value is 0 or negative.
        if (!first) {
            EXPECT_GT(static_cast<int>(value), last) << what << " " << name;
        }
        first = false;
        last = static_cast<int>(value);
        EXPECT_FALSE(name.empty()) << what;
        // insert reports false in second when the name is already in the set, so the later of two
        // equal names is the one reported.
        EXPECT_TRUE(names.insert(name).second) << what << " duplicate " << name;
    }
}

TEST(GameStatusTest, NameTablesAreOrderedAndUnique) {
    ExpectOrderedUniqueTable(Kiln::kGameSubStatusNames, "GameSubStatus");
    ExpectOrderedUniqueTable(Kiln::kGameMainStatusNames, "GameMainStatus");
    ExpectOrderedUniqueTable(Engine::kHapticPresetNames, "HapticPreset");
    ExpectOrderedUniqueTable(Kiln::kCommonAdTypeNames, "CommonAdType");
    ExpectOrderedUniqueTable(Kiln::kFlyRewardTypeNames, "FlyRewardType");

    for (const auto& [value, name] : Kiln::kGameSubStatusNames) EXPECT_EQ(Kiln::StatusName(value), name);
    for (const auto& [value, name] : Engine::kHapticPresetNames) EXPECT_EQ(Engine::HapticPresetName(value), name);
    EXPECT_EQ(Kiln::StatusName(GameSubStatus::EndSuccess), "EndSuccess");
    EXPECT_EQ(Kiln::StatusName(GameMainStatus::End), "End");
    // No row has the value 3, so the lookup falls back to the number as text.
    EXPECT_EQ(Kiln::StatusName(static_cast<GameSubStatus>(3)), "3");

    // The advert names are part of stored keys: the first, last and a middle
    // row pinned to their values.
    EXPECT_EQ(Kiln::kCommonAdTypeNames.front().second, "CommonAD_Income");
    EXPECT_EQ(static_cast<int>(Kiln::kCommonAdTypeNames.front().first), 88);
    EXPECT_EQ(Kiln::kCommonAdTypeNames.back().second, "CommonAD_SkipWait");
    EXPECT_EQ(static_cast<int>(Kiln::kCommonAdTypeNames.back().first), 110);
    // The loop alone checks nothing if the row is missing. The size check below closes that gap:
    // 23 strictly ascending values that start at 88 and end at 110 must include each number
    // between them.
    for (const auto& [value, name] : Kiln::kCommonAdTypeNames) {
        if (value == Kiln::CommonAdType::CommonAD_Spin) {
            EXPECT_EQ(name, "CommonAD_Spin");
        }
    }
    // Dense from 88 to 110: every value has exactly one row.
    EXPECT_EQ(Kiln::kCommonAdTypeNames.size(), 110u - 88u + 1u);
}

TEST(AnalyticsEventNameTest, IdsAreZeroPadded) {
    using Kiln::AnalyticsEventName;
    // The first id is padded to four digits and the ones after it to three.
    EXPECT_EQ(AnalyticsEventName::FloorUnlock(2, 7), "FloorUnlock:0002_007");
    EXPECT_EQ(AnalyticsEventName::FactoryUnlock(1), "FactoryUnlock:0001");
    EXPECT_EQ(AnalyticsEventName::PrestigeUp(6, 10, 12), "PrestigeUp:0006_010_012");
    EXPECT_EQ(AnalyticsEventName::FactoryUpLevel(3, 0), "FactoryUpLevel:0003_000");
    // Wider than the padding keeps every digit; a sign goes in front.
    EXPECT_EQ(AnalyticsEventName::FactoryUpLevel(12345, 1000), "FactoryUpLevel:12345_1000");
    // The width counts digits only: -7 at width 3 gives "007" with the sign in front, four
    // characters in all.
    EXPECT_EQ(AnalyticsEventName::Padded(-7, 3), "-007");
    // The smallest int has no positive counterpart in int, so negating it before printing would
    // overflow. It is written as a subtraction because 2147483648 does not fit in an int literal.
    EXPECT_EQ(AnalyticsEventName::Padded(-2147483647 - 1, 4), "-2147483648");
}

} // namespace
