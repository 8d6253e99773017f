#include "launch/data/AnalyticsEventName.h"
#include "launch/data/GameStatus.h"
#include "launch/data/GameStatusExtension.h"
#include "platform/haptics/HapticsService.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Tallow::GameMainStatus;
using Tallow::GameSubStatus;

TEST(GameStatusTest, SubStatusMapsToTheFirstMainStatusSharingABit) {
    const std::pair<GameSubStatus, GameMainStatus> cases[] = {
        {GameSubStatus::Idle, GameMainStatus::Idle},         {GameSubStatus::Ready, GameMainStatus::Ready},
        {GameSubStatus::Running, GameMainStatus::Running},   {GameSubStatus::Continue, GameMainStatus::Running},
        {GameSubStatus::Pause, GameMainStatus::Pause},       {GameSubStatus::EndSuccess, GameMainStatus::End},
        {GameSubStatus::EndFail, GameMainStatus::End},       {static_cast<GameSubStatus>(0), GameMainStatus::Idle},
        {static_cast<GameSubStatus>(256), GameMainStatus::Idle},
    };
    for (const auto& [sub, main] : cases) {
        EXPECT_EQ(Tallow::GameStatusExtension::ToGameStatus(sub), main) << static_cast<int>(sub);
    }
}

TEST(GameStatusTest, NameTablesAreCompleteOrderedAndUnique) {
    std::set<std::string_view> names;
    int last = 0;
    for (const auto& [value, name] : Tallow::kGameSubStatusNames) {
        EXPECT_GT(static_cast<int>(value), last);
        last = static_cast<int>(value);
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(Tallow::StatusName(value), name);
    }
    names.clear();
    last = 0;
    for (const auto& [value, name] : Tallow::kGameMainStatusNames) {
        EXPECT_GT(static_cast<int>(value), last) << "ToGameStatus relies on ascending order";
        last = static_cast<int>(value);
        EXPECT_TRUE(names.insert(name).second) << name;
    }
    EXPECT_EQ(Tallow::StatusName(GameSubStatus::EndSuccess), "EndSuccess");
    EXPECT_EQ(Tallow::StatusName(GameMainStatus::End), "End");
    EXPECT_EQ(Tallow::StatusName(static_cast<GameSubStatus>(3)), "3");

    names.clear();
    for (const auto& [value, name] : Engine::kHapticPresetNames) {
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(Engine::HapticPresetName(value), name);
    }
}

TEST(AnalyticsEventNameTest, IdsAreZeroPadded) {
    using Kiln::AnalyticsEventName;
    EXPECT_EQ(AnalyticsEventName::FloorUnlock(2, 7), "FloorUnlock:0002_007");
    EXPECT_EQ(AnalyticsEventName::FactoryUnlock(1), "FactoryUnlock:0001");
    EXPECT_EQ(AnalyticsEventName::PrestigeUp(6, 10, 12), "PrestigeUp:0006_010_012");
    EXPECT_EQ(AnalyticsEventName::FactoryUpLevel(3, 0), "FactoryUpLevel:0003_000");
    // Wider than the padding keeps every digit; a sign goes in front.
    EXPECT_EQ(AnalyticsEventName::FactoryUpLevel(12345, 1000), "FactoryUpLevel:12345_1000");
    EXPECT_EQ(AnalyticsEventName::Padded(-7, 3), "-007");
    EXPECT_EQ(AnalyticsEventName::Padded(-2147483647 - 1, 4), "-2147483648");
}

} // namespace
