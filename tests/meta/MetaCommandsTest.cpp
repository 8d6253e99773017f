/*
 * Drives missions, achievements, tips, flying rewards, the shop and the wheel through text
 * commands and compares each reply word for word. The fixture supplies tiny tables so that the
 * replies are predictable, then registers the economy and meta commands in one registry. The test
 * is a single script: most replies depend on what earlier commands did, so rows cannot be
 * reordered or removed on their own.
 */
#include "meta/MetaFixture.h"

#include "economy/EconomyCommands.h"
#include "meta/MetaCommands.h"
#include "platform/automation/CommandRegistry.h"

#include <gmock/gmock.h>

using namespace MetaTest;

namespace {

class MetaCommandsTest : public MetaFixture {
protected:
    void SetUp() override {
        mMissionTable = Table("MissionId\tIsActive\tMissionType\tCondition\tDesc\tRewardType\tRewardValue",
                              {"1\t1\tT_ReachFloor\t1\tUnlock floor {0}\tDiamond\t5"});
        // Condition 50 at difficulty 1 gives a target of 50. The script earns 60 sales, yet the
        // progress reads 50/50 because counting stops at the target.
        mAchievementTable = Table("Index\tFactoryID\tDesc\tFloorID\tCondition\tDifficulty\tProfit",
                                  {"7\t1\tfloor one\t1\t50\t1\t0.1"});
        mShopTable = Table("ItemId\tItemType\tParam\tValue\tDesc", {"1\tTimeWarp\t5\t60\tA minute"});
        // Row 2 has probability 0, so the spin must land on row 1 whatever the random generator
        // yields.
        mSpinTable = Table("Index\tRewardType\tValue\tProbability", {"1\tDiamond\t5\t1", "2\tDiamond\t6\t0"});
        MetaFixture::SetUp();
        Kiln::EconomyCommands::Register(mRegistry);
        Kiln::MetaCommands::Register(mRegistry);
    }
    // The result of Execute is dereferenced unchecked, so a line passed here must be one that
    // produces a reply; an empty line or a comment may not.
    std::string Line(const std::string& line) { return mRegistry.Execute(line)->Line(); }
    Engine::CommandRegistry mRegistry;
};

} // namespace

TEST_F(MetaCommandsTest, ReadsAndDrivesTheMetaFeatures) {
    // Runs the queued slot fill first; the script reads mission 0 straight away and expects the
    // row from the table there.
    NextTick();
    const std::pair<const char*, const char*> script[] = {
        {"get mission 0", "ok T_ReachFloor 0 1 5 Diamond"},
        {"get mission 3", "error no such mission (usage: get mission SLOT | hint)"},
        {"mission claim 0", "ok false"},
        {"unlock 1", "ok true"},
        {"get mission hint", "ok 1"},
        {"mission claim 0", "ok true"},
        {"achievement claim 7", "ok false"},
        {"earn 1 60", "ok 240"},
        {"get achievement 7", "ok Doing 50/50"},
        {"get achievement claimable", "ok 1"},
        {"achievement claim 7", "ok true"},
        {"achievement claim 7", "ok false"},
        {"get achievement profit 1", "ok 0.1"},
        {"get achievement 7", "ok Complete 50/50"},
        {"get tips", "ok none"},
        {"tip gift", "ok true"},
        {"tip guide", "ok false"},
        {"get tips", "ok 0:Gift:Cash"},
        {"get fly state", "ok waiting 0"},
        {"fly open", "ok Coin"},
        {"get fly state", "ok flying"},
        {"get fly buttons", "ok none"},
        {"shop buy 1", "ok true"},
        {"shop buy 9", "error no shop item 9"},
        {"get spin index", "ok -1"},
        {"spin", "ok 1"},
        {"get spin index", "ok 1"},
        {"get spin angle", "ok 0"},
        {"get spin state", "ok idle"},
        // Numbers are read as every command reads them.
        {"mission claim x", "error SLOT must be a whole number from 0 to 2147483647: x"},
        {"achievement claim 1.5", "error INDEX must be a whole number from 0 to 2147483647: 1.5"},
        {"shop buy -1", "error ITEMID must be a whole number from 0 to 2147483647: -1"},
    };
    Kiln::DataMgr::_mDynamicID(0);
    // With Coin as the only type to choose from, the reply to "fly open" is fixed although the
    // choice is random.
    Kiln::DataMgr::Instance()->FlyRewardTypes = {Kiln::FlyRewardType::Coin};
    for (const auto& [command, reply] : script) {
        EXPECT_EQ(Line(command), reply) << command;
        // The claim appears twice in the script and pays only the second time, after the floor is
        // unlocked. The balance is checked at once, because the later spin lands on a diamond row
        // too.
        if (std::string(command) == "mission claim 0" && reply == std::string("ok true")) {
            EXPECT_EQ(Diamonds(), 5.0);
        }
    }
    // Made-up slots read as "TYPE PROGRESS TARGET REWARD CURRENCY".
    EXPECT_THAT(Line("get mission 1"), testing::MatchesRegex("ok C_[A-Za-z]+ [0-9.]+ [0-9.]+ [0-9]+ Diamond"));
}
