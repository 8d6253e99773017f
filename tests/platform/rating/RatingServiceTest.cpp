/*
 * Checks which store pages the rating service accepts and what a rating request does, with a
 * recording opener in place of a real browser.
 */
#include "platform/Log.h"
#include "platform/rating/RatingService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    // The service is a shared instance and the opener holds a reference to a local list, so it
    // must be taken out before the test returns.
    rating.SetStorePage("");
    rating.SetOpener(nullptr);
}
