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
