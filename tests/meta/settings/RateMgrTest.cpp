#include "meta/MetaFixture.h"

#include "platform/Log.h"

using namespace MetaTest;

namespace {

class RateMgrTest : public MetaFixture {
protected:
    static int Opens(const Engine::LogCapture& log) {
        int n = 0;
        for (const auto& line : log.Lines()) n += line == "open window fail window is null RateWindow";
        return n;
    }
};

} // namespace

TEST_F(RateMgrTest, ThePromptOpensOnceUnlessForced) {
    Engine::LogCapture log;
    Kiln::RateMgr& rate = *Kiln::RateMgr::Instance();
    EXPECT_FALSE(rate.mIsShowRateWindow());
    rate.TryShowRateWindow(false);
    rate.TryShowRateWindow(false);
    EXPECT_EQ(Opens(log), 1);
    EXPECT_TRUE(mStore.GetInt("RateMgr_IsShowRateWindow", 0) != 0);
    rate.TryShowRateWindow(true);
    EXPECT_EQ(Opens(log), 2);
    Restart();
    EXPECT_TRUE(Kiln::RateMgr::Instance()->mIsShowRateWindow());
}

// The floor model asks for the prompt, forced, whenever floor 1 reaches
// level 5 without prestige: every such level-up opens it, even once the key
// says it has been shown; other level-ups and floors never do.
TEST_F(RateMgrTest, EveryQualifyingLevelUpOfFloorOneForcesThePrompt) {
    Kiln::EconomyHooks::Bound().TryShowRateWindow = [](bool force) { Kiln::RateMgr::Instance()->TryShowRateWindow(force); };
    struct Case {
        int floor;
        int fromLevel;
        int prestige;
        int opens;
    };
    const Case cases[] = {
        {1, 4, 0, 1}, // the first time
        {1, 4, 0, 1}, // again, with the key already set (a floor that started over)
        {1, 5, 0, 0}, // to level 6
        {1, 3, 0, 0}, // to level 4
        {1, 4, 1, 0}, // with a prestige
        {2, 4, 0, 0}, // another floor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " from " << c.fromLevel << " prestige " << c.prestige);
        Kiln::FloorInfo& floor = Floor(1, c.floor);
        floor.mKeyLV.Val(c.fromLevel);
        floor.mKeyPrestigeLV.Val(c.prestige);
        Engine::LogCapture log;
        floor.OnSuccessUpgrade();
        EXPECT_EQ(Opens(log), c.opens);
    }
    EXPECT_TRUE(Kiln::RateMgr::Instance()->mIsShowRateWindow());
}
