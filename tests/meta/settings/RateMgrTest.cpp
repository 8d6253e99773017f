#include "meta/MetaFixture.h"

#include "platform/Log.h"
#include "platform/rating/RatingService.h"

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

TEST(RatingServiceTest, LogsOnTheDesktopAndOpensOnlyAPlainHttpsPage) {
    Engine::RatingService& rating = Engine::RatingService::Instance();
    std::vector<std::string> opened;
    rating.SetOpener([&](const std::string& url) { opened.push_back(url); });
    Engine::LogCapture log;
    ASSERT_TRUE(rating.SetStorePage(""));
    rating.ShowRate();
    EXPECT_TRUE(log.Contains("Rating requested (no store page configured)"));
    for (const char* bad : {"file:///etc/passwd", "http://example.com", "https://a b", "https://x\";rm"})
        EXPECT_FALSE(rating.SetStorePage(bad)) << bad;
    EXPECT_TRUE(rating.SetStorePage("https://example.com/kiln"));
    rating.ShowRate();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/kiln"});
    rating.SetStorePage("");
    rating.SetOpener(nullptr);
}
