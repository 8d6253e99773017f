#include "support/KilnProcess.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>

using KilnTest::RunKiln;
using KilnTest::TempDir;

namespace {

double NumberOf(const std::string& line) {
    double v = 0.0;
    const std::string text = line.substr(3);
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

// Ten minutes of headless play with floors 1..top of the first factory,
// earned only by products passing check points. Each floor's price value P
// is what ten products earn per second when a lap takes its table time, and
// the top floor, ten times the one below, carries the sum.
void ExpectTenMinutesEarnTheModel(int top) {
    TempDir dir("scenario-world-earnings-" + std::to_string(top));
    std::string script = "unlock 1\n";
    for (int f = 1; f < top; ++f) {
        script += "earn " + std::to_string(f) + " 20000\ncollect\nunlock " + std::to_string(f + 1) +
                  "\nclock +3600\nframes 2\n";
    }
    script += "get view floors\nadvance 30\ncollect\n";
    for (int f = 1; f <= top; ++f) script += "get floor " + std::to_string(f) + " price\n";
    script += "advance 600\nget factory pile\n";
    auto r = RunKiln({"--headless", "--control", "--data-dir", dir.str()}, script);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    const auto lines = r.OutLines();
    ASSERT_GE(lines.size(), static_cast<size_t>(top + 4));
    const size_t views = lines.size() - static_cast<size_t>(top) - 5;
    EXPECT_EQ(lines[views].substr(0, 4 + std::to_string(top).size()), "ok " + std::to_string(top) + " ")
        << lines[views];
    double perSec = 0.0;
    for (int f = 0; f < top; ++f) perSec += NumberOf(lines[views + 3 + static_cast<size_t>(f)]);
    const double earned = NumberOf(lines.back());
    EXPECT_NEAR(earned / (perSec * 600.0), 1.0, 0.2) << "earned " << earned << " in 600 s, model " << perSec << "/s";
}

} // namespace

TEST(WorldEarningsScenarioTest, OneLaneLayoutEarnsTheModel) { ExpectTenMinutesEarnTheModel(1); }
TEST(WorldEarningsScenarioTest, BranchingLayoutEarnsTheModel) { ExpectTenMinutesEarnTheModel(4); }
TEST(WorldEarningsScenarioTest, DoubleStairLayoutEarnsTheModel) { ExpectTenMinutesEarnTheModel(8); }
