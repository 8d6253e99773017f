/*
 * Plays a short game through text commands and compares each reply with the exact expected line.
 * The commands act on the same managers the fixture builds, so the replies reflect real balances
 * and levels. A move the model refuses still answers "ok false" with a status name, while a
 * malformed argument answers "error" with the accepted values.
 */
#include "economy/EconomyFixture.h"

#include "economy/EconomyCommands.h"
#include "platform/automation/CommandRegistry.h"

using namespace EconomyTest;

class EconomyCommandsTest : public EconomyFixture {
protected:
    void SetUp() override {
        // The base set-up comes first so that the managers exist before the commands are
        // registered.
        EconomyFixture::SetUp();
        Kiln::EconomyCommands::Register(mRegistry);
    }
    std::string Line(const std::string& line) { return mRegistry.Execute(line)->Line(); }
    Engine::CommandRegistry mRegistry;
};

TEST_F(EconomyCommandsTest, PlaysAndRefusesThroughTheModel) {
    // Order matters, as each row builds on the state left by the ones before. Five products at 4
    // coins make a pile of 20, collecting it lifts 100 to 120, and the upgrade spends all of it.
    // That empty balance is why the later purchases fail with Fail_CoinNotEnough.
    const std::pair<const char*, const char*> script[] = {
        {"get floor 1 state", "ok Lock"},
        {"get floor 1 unlockcost", "ok 0"},
        {"upgrade 1", "ok false Fail_Locked"},
        {"unlock 1", "ok true"},
        {"unlock 1", "ok false Fail_NotLocked"},
        {"get floor 1 price", "ok 20"},
        {"get floor 1 unitprice", "ok 4"},
        {"earn 1 5", "ok 20"},
        {"get factory pile", "ok 20"},
        {"collect", "ok 20"},
        {"get factory 1 pile", "ok 0"},
        {"upgrade 1", "ok true"}, // 120 of 120
        {"get floor 1 level", "ok 2"},
        {"upgrade 1", "ok false Fail_CoinNotEnough"},
        {"unlock 2", "ok false Fail_CoinNotEnough"},
        {"skip 2", "ok false Fail_InvalidCondition"},
        {"prestige 1", "ok false Fail_InvalidCondition"},
        {"factory unlock 2", "ok false Fail_CoinNotEnough"},
        {"factory next", "ok true"},
        {"get factory current", "ok 2"},
        {"factory next", "ok false Fail_InvalidCondition"},
        {"factory prev", "ok true"},
        {"factory up", "ok false Fail_CoinNotEnough"},
        {"research 3", "ok false Fail_CoinNotEnough"}, // all 120 coins went into the upgrade
        {"research 99", "ok false Fail_NotExisted"},
        {"unlock 999", "ok false Fail_NotExisted"},
        {"get factory floors", "ok 1"},
        {"buff boost", "ok true"},
        {"buff sideways", "error buff must be one of boost, auto, profit: sideways"},
        {"earn 1 x", "error N must be a whole number from 0 to 100000: x"},
        {"earn 1 2147483647", "error N must be a whole number from 0 to 100000: 2147483647"},
        {"upgrade -1", "error FLOORID must be a whole number from 0 to 2147483647: -1"},
    };
    for (const auto& [command, reply] : script) EXPECT_EQ(Line(command), reply) << command;
    // Shows that the command reached the manager and that the rejected buff name after it did not
    // close the boost.
    EXPECT_TRUE(Kiln::BufferMgr::Instance()->BoostOpen);
    EXPECT_EQ(mRegistry.Get({"floor", "1", "nonsense"}).ok, false);
}
