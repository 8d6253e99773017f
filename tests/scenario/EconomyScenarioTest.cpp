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
                     "advance 2\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto lines = r.OutLines();
    ASSERT_EQ(lines.size(), 13u) << r.out;
    EXPECT_EQ(lines[0], "ok 100");                 // a fresh balance is exactly 100
    EXPECT_EQ(lines[1], "ok 0");                   // the first floor is free
    EXPECT_EQ(lines[2], "ok false Fail_Locked");   // nothing to level before unlocking
    EXPECT_EQ(lines[3], "ok true");
    EXPECT_EQ(lines[4], "ok Unlock");              // free and instant
    EXPECT_EQ(lines[7], "ok 0");                   // collected
    EXPECT_EQ(lines[8], "ok true");
    EXPECT_EQ(lines[9], "ok 2");
    EXPECT_EQ(lines[10], "ok false Fail_CoinNotEnough");
    EXPECT_EQ(lines[11], "ok false Fail_NotExisted");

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
