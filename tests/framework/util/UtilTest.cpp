/*
 * Pins the exact text that the number, time, byte and date helpers produce, and checks the clock,
 * random, geometry and label helpers next to them. Most tests are tables of inputs and expected
 * texts, picked at rounding ties, group borders and special values. The short-number settings are
 * bound by pointer, and the clock and the languages are shared state, so the tests that change
 * those undo it at the end; the random test seeds the generator itself before it draws.
 */
#include "framework/util/FrameworkUtil.h"
#include "framework/util/Util.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Random.h"

#include "platform/localization/Localization.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

using Tallow::Util;

namespace {

struct ShortCase {
    double num;
    bool showDecimal;
    const char* text;
};

void ExpectShort(const ShortCase& c) {
    // The message repeats the input, because a bare text mismatch would not show which row of a
    // table failed.
    EXPECT_EQ(Util::ShortStr(c.num, c.showDecimal), c.text) << "num " << c.num << " showDecimal " << c.showDecimal;
}

} // namespace

TEST(UtilShortStr, DocumentedRows) {
    // Below 1000 a number gets no suffix. Without decimals it is rounded up, so 0.2 gives 1, and
    // 999.1 gives 1000, not 1K, since the rounding does not move it into the next group.
    const ShortCase cases[] = {
        {0.2, false, "1"},
        {12, false, "12"},
        {999.1, false, "1000"},
        {999.5, true, "999.5"},
        {999.5, false, "1000"},
        {12.345, true, "12.34"},
        {-5000, false, "-5000"},
        {-5000, true, "-5000"},
    };
    for (const auto& c : cases) ExpectShort(c);

    // Rows that do not depend on the decimal setting.
    const std::pair<double, const char*> either[] = {
        {1000, "1K"},      {1234, "1.23K"},  {12345, "12.3K"}, {123456, "123K"},     {999500, "1000K"},
        {999999, "1000K"}, {1500000, "1.5M"}, {2e9, "2B"},      {3.45e12, "3.45T"},    {1e15, "1aa"},
        {4.2e16, "42aa"},  {1e18, "1ab"},    {1e30, "1af"},     {1e123, "1bk"},
        {std::numeric_limits<double>::max(), "180dt"},
    };
    for (const auto& [num, text] : either) {
        ExpectShort({num, false, text});
        ExpectShort({num, true, text});
    }
}

TEST(UtilShortStr, RoundingSignsAndSpecialValues) {
    // Negative numbers count as below 1000, so they get no suffix whatever their size, and the
    // ceiling moves them towards zero: -1234.2 gives -1234. Both infinities read "inf", without a
    // sign.
    const ShortCase cases[] = {
        {0, false, "0"},
        {0, true, "0"},
        {-0.2, false, "0"}, // the ceiling is -0, shown without a sign
        {-0.2, true, "-0.2"},
        {-1234.567, true, "-1234.57"},
        {-1234.2, false, "-1234"},
        {-1e20, false, "-1E+20"}, // below 1000, so the plain general text
        {999.9, true, "999.9"},
        {999.994, true, "999.99"},
        {5e-324, false, "1"},
        {5e-324, true, "0"},
        {1000.4, false, "1K"},
        {1005, false, "1K"},     // 1.005 is below the tie in binary
        {124500, false, "124K"}, // exact ties in binary go to the even neighbour
        {125500, false, "126K"},
        {12250, false, "12.2K"},
        {12750, false, "12.8K"},
        {1062.5, false, "1.06K"},
        {9999, false, "10K"},    // top of the 1-digit band stays in the group
        {99999, false, "100K"},  // top of the 2-digit band
        {999999999, false, "1000M"},
        {1e6, false, "1M"},
        {1e20, false, "100ab"},
        {1e45, false, "1ak"},
        {1e78, false, "1av"},
        {1e93, false, "1ba"},
        {1e300, false, "1dr"},
        {1e306, false, "1dt"},
        {std::numeric_limits<double>::infinity(), false, "inf"},
        {-std::numeric_limits<double>::infinity(), true, "inf"},
        {std::numeric_limits<double>::quiet_NaN(), false, "NaN"},
    };
    for (const auto& c : cases) ExpectShort(c);
    // Floats must give the same text as doubles of that size.
    EXPECT_EQ(Util::ShortStr(1234.0f, false), "1.23K");
    EXPECT_EQ(Util::ShortStr(0.2f, false), "1"); // widened 0.2f is still above 0
}

TEST(UtilShortStr, EverySuffixBoundaryReachableByDoubles) {
    const auto& sym = Util::symbols();
    // 10^308 is the largest power of ten in range: groups 1 to 102.
    for (int i = 1; i <= 102; ++i) {
        // For i = 2 the base is 1e6, so the three checks expect 1M, 1.5M and, for 999900, 1000K:
        // 999.9 rounds to 1000 but keeps the lower group's suffix. For i = 1 that lower suffix is
        // empty.
        double base = std::pow(10.0, 3 * i);
        std::string s(sym[static_cast<size_t>(i)]);
        EXPECT_EQ(Util::ShortStr(base, false), "1" + s) << i;
        EXPECT_EQ(Util::ShortStr(base * 1.5, false), "1.5" + s) << i;
        EXPECT_EQ(Util::ShortStr(base * 0.9999, false), "1000" + std::string(sym[static_cast<size_t>(i - 1)])) << i;
    }
}

TEST(UtilShortStr, SymbolTable) {
    const auto& sym = Util::symbols();
    // Five entries from the empty suffix to T, then 26 pairs for each of the first letters a, b,
    // c, d, f and g: 5 + 6 * 26 = 161. The letter e is left out.
    ASSERT_EQ(sym.size(), 161u);
    const std::pair<size_t, const char*> anchors[] = {
        {0, ""},    {1, "K"},   {2, "M"},   {3, "B"},   {4, "T"},   {5, "aa"},  {6, "ab"},  {30, "az"}, {31, "ba"},
        {56, "bz"}, {57, "ca"}, {82, "cz"}, {83, "da"}, {108, "dz"}, {109, "fa"}, {134, "fz"}, {135, "ga"}, {160, "gz"},
    };
    for (const auto& [i, text] : anchors) EXPECT_EQ(sym[i], text) << i;
    std::set<std::string_view> distinct(sym.begin(), sym.end());
    EXPECT_EQ(distinct.size(), 161u);
    for (size_t i = 5; i < sym.size(); ++i) {
        EXPECT_EQ(sym[i].size(), 2u);
        EXPECT_NE(sym[i][0], 'e');
        // The first comparison is T against aa, which holds because capitals sort before small
        // letters in ASCII.
        EXPECT_LT(sym[i - 1], sym[i]) << "suffixes must be in alphabetical order at " << i;
    }
}

TEST(UtilShortStr, FrameworkUtilFollowsTheBoundSetting) {
    // Nothing is bound yet, which must act like the setting without decimals.
    EXPECT_EQ(FrameworkUtil::ShortStr(999.5), "1000");
    bool showDecimal = true;
    FrameworkUtil::BindShowDecimal(&showDecimal);
    EXPECT_EQ(FrameworkUtil::ShortStr(999.5), "999.5");
    EXPECT_EQ(FrameworkUtil::ShortStr(999.5f), "999.5");
    // The binding keeps the address, not the value, so this change has to show in the next call
    // without binding again.
    showDecimal = false;
    EXPECT_EQ(FrameworkUtil::ShortStr(999.5), "1000");
    // The setting is a local variable; were it left bound, later calls would read it after its
    // lifetime has ended.
    FrameworkUtil::BindShowDecimal(nullptr);
}

// Each notation on the same inputs: below 1000 all read alike; above, the
// letters stay in their group at a round-up while the exponent forms move on.
TEST(UtilShortStr, NotationTable) {
    using N = Tallow::NumberNotation;
    struct Case {
        double num;
        const char* letters;
        const char* scientific;
        const char* engineering;
    };
    // Scientific keeps one digit before the point, engineering uses exponents divisible by 3:
    // 12345 gives 1.23e4 and 12.3e3. For 1e100 that means 10e99, and as letters 10bc, because 99 /
    // 3 = 33 is the index of bc.
    const Case cases[] = {
        {0.2, "1", "1", "1"},
        {999.1, "1000", "1000", "1000"},
        {-5000, "-5000", "-5000", "-5000"},
        {1000, "1K", "1e3", "1e3"},
        {1234, "1.23K", "1.23e3", "1.23e3"},
        {12345, "12.3K", "1.23e4", "12.3e3"},
        {123456, "123K", "1.23e5", "123e3"},
        {999500, "1000K", "1e6", "1e6"},  // 999.5 and 9.995 are ties rounding up
        {9994999, "9.99M", "9.99e6", "9.99e6"},
        {1e15, "1aa", "1e15", "1e15"},
        {4.2e16, "42aa", "4.2e16", "42e15"},
        {1e100, "10bc", "1e100", "10e99"},
        {std::numeric_limits<double>::max(), "180dt", "1.8e308", "180e306"},
        {std::numeric_limits<double>::infinity(), "inf", "inf", "inf"},
    };
    N bound = N::Letters;
    FrameworkUtil::BindNotation(&bound);
    // All three notations run on the same row by changing the bound variable, so the setting must
    // be read afresh in each call.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.num);
        bound = N::Letters;
        EXPECT_EQ(FrameworkUtil::ShortStr(c.num), c.letters);
        bound = N::Scientific;
        EXPECT_EQ(FrameworkUtil::ShortStr(c.num), c.scientific);
        bound = N::Engineering;
        EXPECT_EQ(FrameworkUtil::ShortStr(c.num), c.engineering);
    }
    // The decimal setting still governs small numbers in every notation.
    bool showDecimal = true;
    // The notation is still Engineering from the last row, so the next check runs under an
    // exponent form.
    FrameworkUtil::BindShowDecimal(&showDecimal);
    EXPECT_EQ(FrameworkUtil::ShortStr(12.345), "12.34");
    FrameworkUtil::BindShowDecimal(nullptr);
    FrameworkUtil::BindNotation(nullptr);
    // With both settings unbound, the text must return to letters.
    EXPECT_EQ(FrameworkUtil::ShortStr(1234.0), "1.23K");
}

TEST(UtilTexts, PercentStr) {
    // Ties in the whole percent go to the even neighbour: 13.5 gives 14, but 12.5 gives 12 and 0.5
    // gives 0. Very large values fall back to the general text with an exponent.
    const std::pair<double, const char*> cases[] = {
        {0.5, "50%"}, {0.135, "14%"}, {0.125, "12%"}, {0, "0%"}, {1, "100%"}, {2.5, "250%"}, {-0.25, "-25%"},
        {0.005, "0%"}, {1e20, "1E+22%"},
    };
    for (const auto& [num, text] : cases) EXPECT_EQ(Util::PercentStr(num), text) << num;
    EXPECT_EQ(Util::PercentStr(0.135f), "14%");
}

TEST(UtilTexts, GetTimeDesc) {
    struct Case {
        float seconds;
        bool containZero;
        const char* text;
    };
    // Fractions of a second are cut off, hours appear from 3600 and days from 86400. 183845 is 2
    // days (172800) and 11045 s, that is 3 hours, 4 minutes and 5 seconds. The flag matters for
    // exactly zero: 0.5 reads 00:00 even without it.
    const Case cases[] = {
        {0, false, "--:--"},
        {0, true, "00:00"},
        {0.5f, false, "00:00"},
        {59.9f, true, "00:59"},
        {307, false, "05:07"},
        {3599, false, "59:59"},
        {3600, false, "1:00:00"},
        {3907, false, "1:05:07"},
        {86399, false, "23:59:59"},
        {86400, false, "1D 0:00:00"},
        {183845, false, "2D 3:04:05"},
        {-5, false, "00:00"},            // an overdue countdown
        {1e12f, false, "24855D 3:14:07"}, // saturates at the largest int
    };
    for (const auto& c : cases) EXPECT_EQ(Util::GetTimeDesc(c.seconds, c.containZero), c.text) << c.seconds;
}

TEST(UtilTexts, BytesToReadableValue) {
    const int64_t kib = 1024;
    // Units step by 1024, so 1023 is still in bytes and needs a thousands separator, and 1536
    // gives 1.50 KB. From 1024 to the sixth power on, one step beyond PB, the plain number is
    // shown with no unit.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0.00 B"},
        {512, "512.00 B"},
        {1023, "1,023.00 B"},
        {1536, "1.50 KB"},
        {kib * kib, "1.00 MB"},
        {3 * kib * kib * kib * kib * kib, "3.00 PB"},
        {kib * kib * kib * kib * kib * kib, "1152921504606846976"},
        {std::numeric_limits<int64_t>::max(), "9223372036854775807"},
    };
    for (const auto& [num, text] : cases) EXPECT_EQ(Util::BytesToReadableValue(num), text) << num;
}

TEST(UtilTexts, GeneralNumberText) {
    // Doubles show at most 15 significant digits and take an exponent from 1e15 upwards and below
    // 0.0001. The rounding comes first: 999999999999999.9 becomes 1E+15.
    const std::pair<double, const char*> doubles[] = {
        {1234.5, "1234.5"},
        {1e20, "1E+20"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {12345678901234567.0, "1.23456789012346E+16"},
        {0.00001, "1E-05"},
        {0.0001, "0.0001"},
        {1e14, "100000000000000"},
        {999999999999999.9, "1E+15"},
        {0.1, "0.1"},
        {-2.5, "-2.5"},
        {-0.0, "0"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
    };
    for (const auto& [num, text] : doubles) EXPECT_EQ(Util::DoubleText(num), text) << num;
    EXPECT_EQ(Util::FloatText(0.1f), "0.1");
    // Floats keep seven digits, so 1234567 stays plain while 1e7 already takes the exponent form.
    EXPECT_EQ(Util::FloatText(1e7f), "1E+07");
    EXPECT_EQ(Util::FloatText(1234567.0f), "1234567");
    EXPECT_EQ(Util::FloatText(3.14159274f), "3.141593");
    EXPECT_EQ(Util::DateText(2024, 3, 7), "2024-3-7");
}

TEST(UtilFormat, CompositePlaceholders) {
    EXPECT_EQ(Util::Format("{0} of {1}", 3, "ten"), "3 of ten");
    EXPECT_EQ(Util::Format("{1}{0}", 1.5, true), "True1.5");
    EXPECT_EQ(Util::Format("{0}/{0}", 1e20), "1E+20/1E+20");
    EXPECT_EQ(Util::Format("x{0}", 0.1f), "x0.1");
    EXPECT_EQ(Util::Format("{0}", Util::ShortStr(1234.0, false)), "1.23K");
    // Doubled braces stand for one literal brace, so this reads as an opening brace, placeholder 0
    // and a closing brace.
    EXPECT_EQ(Util::Format(std::string("{{{0}}}"), std::string("a")), "{a}");
    EXPECT_EQ(Util::Format(static_cast<const char*>(nullptr), 1), "");

    Engine::LogCapture log;
    // A format that cannot be filled, through an unclosed brace or an index beyond the arguments,
    // comes back unchanged and logs one line.
    EXPECT_EQ(Util::Format("{0", 1), "{0");
    EXPECT_EQ(Util::Format("{2}", 1), "{2}");
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.ContainsSubstring("Util.Format bad format \"{2}\""));
}

TEST(UtilClock, ReadsTheEngineClock) {
    // The fraction of 0.75 tells the two readers apart: the whole-second one drops it, the double
    // one keeps it.
    Engine::Clock::UseSimulated(63850000000.75);
    EXPECT_EQ(Util::CurrentSeconds(), 63850000000);
    EXPECT_DOUBLE_EQ(Util::CurrentSecondsOfDouble(), 63850000000.75);
    Engine::Clock::AddOffset(3600);
    EXPECT_EQ(Util::CurrentSeconds(), 63850003600);
    // Gives the tests that follow the normal clock back.
    Engine::Clock::Reset();
}

TEST(UtilRandom, RangeWithMaxIsInclusiveAndSeeded) {
    // A fixed seed makes the draws, and with them the result of this test, the same in each run.
    Engine::Random::InitState(2199032);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Util::RangeWithMax(3, 3), 3);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        int v = Util::RangeWithMax(1, 3);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
        seen.insert(v);
    }
    // All three values have to turn up, which shows that the upper bound 3 is included.
    EXPECT_EQ(seen.size(), 3u);
    // The full int range must not overflow an exclusive upper bound (UBSan
    // stops the run if it does).
    Util::RangeWithMax(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // A maximum below the minimum yields the minimum.
    EXPECT_EQ(Util::RangeWithMax(5, 2), 5);

    Engine::Random::InitState(7);
    int a = Util::RangeWithMax(0, 1000000);
    Engine::Random::InitState(7);
    EXPECT_EQ(Util::RangeWithMax(0, 1000000), a);
    EXPECT_EQ(Util::SelectMax(2, 9), 9);
    EXPECT_EQ(Util::SelectMin(2, 9), 2);
}

TEST(UtilGeometry, BezierAndRotation) {
    glm::vec3 start(0, 0, 0), end(4, 0, 0), center(2, 4, 0);
    // Compares with a small tolerance, because the sines, cosines and products here are not exact
    // in float.
    auto near = [](glm::vec3 a, glm::vec3 b) {
        return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f && std::fabs(a.z - b.z) < 1e-5f;
    };
    EXPECT_TRUE(near(Util::GetBezierPoint(start, end, center, 0), start));
    EXPECT_TRUE(near(Util::GetBezierPoint(start, end, center, 1), end));
    // At one half the weights are 1/4, 1/2 and 1/4 for start, centre and end: x is 0 + 1 + 1 = 2
    // and y is 4 / 2 = 2.
    EXPECT_TRUE(near(Util::GetBezierPoint(start, end, center, 0.5f), glm::vec3(2, 2, 0)));
    // At 2 the weights are 1, -4 and 4, so x is -8 + 16 = 8 and y is -16.
    EXPECT_TRUE(near(Util::GetBezierPoint(start, end, center, 2), glm::vec3(8, -16, 0))); // not clamped

    // Horizontal plane: x towards z, height from the centre.
    EXPECT_TRUE(near(Util::GetRotPos({1, 5, 0}, {0, 2, 0}, 90, true), glm::vec3(0, 2, 1)));
    // The offset from the centre is (1, 0) in x and z; half a turn makes it (-1, 0), so x becomes
    // 1 and z stays 2. The height 5 is replaced by the centre's 2.
    EXPECT_TRUE(near(Util::GetRotPos({3, 5, 2}, {2, 2, 2}, 180, true), glm::vec3(1, 2, 2)));
    // Vertical plane: x towards y, depth from the centre.
    EXPECT_TRUE(near(Util::GetRotPos({1, 0, 7}, {0, 0, 3}, 90, false), glm::vec3(0, 1, 3)));
    // The offset (0, 1) in x and y becomes (-1, 0) after a quarter turn, while the depth 7 gives
    // way to the centre's 3.
    EXPECT_TRUE(near(Util::GetRotPos({0, 1, 7}, {0, 0, 3}, 90, false), glm::vec3(-1, 0, 3)));
}

TEST(UtilSetText, LooksTheFormatUpAsATermThenFormats) {
    auto& loc = Engine::Localization::Instance();
    loc.Clear();
    loc.AddLanguage({"English", "en", true}, "msgid \"LV {0}\"\nmsgstr \"LV {0}\"\nmsgid \"Hi\"\nmsgstr \"Hello\"\n");
    loc.AddLanguage({"German", "de", true}, "msgid \"LV {0}\"\nmsgstr \"ST {0}\"\n");
    Engine::Text text;
    Util::SetText(&text, "LV {0}", 7);
    EXPECT_EQ(text.text, "LV 7");
    loc.SetCurrentLanguage("German");
    // The lookup has to come before the formatting: the term is "LV {0}" with its placeholder, and
    // "LV 7" would not be found.
    Util::SetText(&text, "LV {0}", 7);
    EXPECT_EQ(text.text, "ST 7");
    Util::SetText(&text, std::string("Hi")); // English fills what German lacks
    EXPECT_EQ(text.text, "Hello");
    // A text that is no term is used as the format itself.
    Util::SetText(&text, "Not a term {0}", 1.5);
    EXPECT_EQ(text.text, "Not a term 1.5");
    Util::SetText(&text, 0.25f);
    EXPECT_EQ(text.text, "0.25");
    // Three integers select the date form, with no padding of month or day.
    Util::SetText(&text, 2024, 3, 7);
    EXPECT_EQ(text.text, "2024-3-7");
    Util::SetText(&text, static_cast<const char*>(nullptr));
    EXPECT_EQ(text.text, "");
    Util::SetText(nullptr, "Hi"); // skipped, no crash
    // The languages are shared, so they are removed for the tests that follow.
    loc.Clear();
}
