#include "platform/store/PrefsStore.h"
#include "support/KilnProcess.h"

#include <gtest/gtest.h>

using KilnTest::RunKiln;
using KilnTest::TempDir;

// A first session played through the automation driver as a player would:
// the first floor is free, it earns, the pile is collected and spent.
TEST(EconomyScenarioTest, FirstFloorEarnsAndTheSaveHoldsTypedKeys) {
    TempDir dir("scenario-economy");
    auto r = RunKiln({"--headless", "--control", "--data-dir", dir.str()},
                     "get coins\n"
                     "get floor 1 unlockcost\n"
                     "upgrade 1\n"
                     "unlock 1\n"
                     "get floor 1 state\n"
                     "earn 1 10\n"
                     "collect\n"
                     "get factory pile\n"
                     "upgrade 1\n"
                     "get floor 1 level\n"
                     "unlock 2\n"
                     "factory unlock 99\n"
                     "advance 2\n"
                     "get coins\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto lines = r.OutLines();
    ASSERT_EQ(lines.size(), 14u) << r.out;
    EXPECT_EQ(lines[0], "ok 100");                 // a fresh balance is exactly 100
    EXPECT_EQ(lines[1], "ok 0");                   // the first floor is free
    EXPECT_EQ(lines[2], "ok false Fail_Locked");   // nothing to level before unlocking
    EXPECT_EQ(lines[3], "ok true");
    EXPECT_EQ(lines[4], "ok Unlock");              // free and instant
    // Level 1 of floor 1 prices P = 10 * 2 = 20; a checkpoint pass pays
    // P / 10 products * LapTime 8 / PinNum 2 = 8, ten passes 80 into the pile.
    EXPECT_EQ(lines[5], "ok 80");
    EXPECT_EQ(lines[6], "ok 80");                  // the whole pile collected
    EXPECT_EQ(lines[7], "ok 0");                   // collected
    EXPECT_EQ(lines[8], "ok true");                // 180 covers the level 2 cost of 10 * 4 * 3 = 120
    EXPECT_EQ(lines[9], "ok 2");
    EXPECT_EQ(lines[10], "ok false Fail_CoinNotEnough");
    EXPECT_EQ(lines[11], "ok false Fail_NotExisted");
    EXPECT_EQ(lines[12], "ok 120 frames");         // 2 s at the headless 60 frames a second
    EXPECT_EQ(lines[13], "ok 60");                 // earnings wait in the pile until collected

    std::string error;
    auto store = Engine::PrefsStore::Open(dir.path(), error);
    ASSERT_TRUE(store) << error;
    struct Key {
        const char* name;
        Engine::PrefKind kind;
    };
    for (const Key& k : {Key{"Fac_1_Floor_1_LV", Engine::PrefKind::Int}, Key{"Fac_1_Coin", Engine::PrefKind::String},
                         Key{"Fac_1_ProductIDs", Engine::PrefKind::String}, Key{"Global_Coin", Engine::PrefKind::String},
                         Key{"Fac_1_Unlocked", Engine::PrefKind::Int}, Key{"Global_LastTime", Engine::PrefKind::String}}) {
        auto v = store->Get(k.name);
        ASSERT_TRUE(v) << k.name;
        EXPECT_EQ(Engine::KindOf(*v), k.kind) << k.name;
    }
    EXPECT_EQ(store->GetInt("Fac_1_Floor_1_LV", 0), 2);
    EXPECT_EQ(store->GetString("Fac_1_ProductIDs", "").find(','), 1u) << store->GetString("Fac_1_ProductIDs", "");
}
