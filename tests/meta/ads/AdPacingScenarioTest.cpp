#include "support/KilnProcess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using KilnTest::RunKiln;
using KilnTest::TempDir;

// The coin gift comes after 120 s without advert activity; claiming it plays
// an interstitial on the advert screen, whose close button shows only after
// its countdown; every step is in analytics.jsonl.
TEST(AdPacingScenarioTest, GiftAfterTwoMinutesThenAnInterstitial) {
    TempDir dir("ad-pacing");
    auto r = RunKiln({"--headless", "--control", "--data-dir", dir.str()},
                     "advance 119.5\nget window AdHintWindow\nadvance 0.6\nget window AdHintWindow\n"
                     "click Win_AdHintWindow/Root/BG/btnClaim\nget window AdHintWindow\nget ads\nget coinfly\n"
                     "get visible Win_AdScreenWindow/Root/closeBtn\nadvance 1.1\n"
                     "get visible Win_AdScreenWindow/Root/closeBtn\nclick Win_AdScreenWindow/Root/closeBtn\nget ads\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto lines = r.OutLines();
    ASSERT_EQ(lines.size(), 13u) << r.out;
    EXPECT_EQ(lines[1], "ok closed");
    EXPECT_EQ(lines[3], "ok open");
    EXPECT_EQ(lines[5], "ok closed");
    EXPECT_EQ(lines[6], "ok normal loading showing"); // nothing else plays meanwhile
    EXPECT_EQ(lines[7], "ok 10");
    EXPECT_EQ(lines[8], "ok false");
    EXPECT_EQ(lines[10], "ok true");
    EXPECT_EQ(lines[12], "ok normal ready hidden");
    std::ifstream in(dir.path() / "analytics.jsonl");
    std::stringstream all;
    all << in.rdbuf();
    EXPECT_NE(all.str().find("\"Ad:Interstitial:Show\""), std::string::npos) << all.str();
}
