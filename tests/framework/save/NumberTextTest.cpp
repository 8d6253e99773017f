/*
 * Checks the conversion between numbers and the text kept in a save. Doubles are written with at
 * most 15 significant digits, so a round trip returns the rounded value and not always the
 * original; Round15 gives the expected result and SameDouble compares it bit by bit. Fixed tables
 * cover the format and the accepted syntax, and seeded random input covers ranges and malformed
 * text. Longs and ints are exact but follow a narrower syntax than doubles.
 */
#include "framework/save/NumberText.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>

using Tallow::NumberText;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The value as the save keeps it: rounded to 15 significant digits.
double Round15(double v) {
    // One digit before the point and 14 after it make 15 significant digits.
    std::string s = fmt::format("{:.14e}", v);
    double r = 0;
    // Only the largest doubles round past the range; they read back as the maximum.
    if (std::from_chars(s.data(), s.data() + s.size(), r).ec == std::errc::result_out_of_range)
        return std::copysign(std::numeric_limits<double>::max(), v);
    return r;
}

bool SameDouble(double a, double b) {
    // Comparing bits keeps 0 and -0 apart, which == would not; any NaN matches any other NaN,
    // whatever its payload.
    return (std::isnan(a) && std::isnan(b)) || std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

} // namespace

TEST(NumberTextTest, FormatsDoublesInTheSaveFormat) {
    struct Case {
        double value;
        const char* text;
    };
    // Plain notation is used for decimal exponents -4 to 14, so 0.0001 and 1e14 are written out,
    // while 0.00001 and 1e15 get an E with a sign and at least two digits. Trailing zeros are
    // dropped, as in 2.2250738585072E-308, which shows 14 digits.
    const Case cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {1.0, "1"},
        {-1.5, "-1.5"},
        {100.0, "100"},
        {1234.5, "1234.5"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {1e20, "1E+20"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {12345678901234567.0, "1.23456789012346E+16"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.9, "1E+15"}, // rounding carries into a new exponent
        {1e15, "1E+15"},
        {1e14, "100000000000000"},
        {0.0001, "0.0001"},
        {0.00009999999999999999, "0.0001"},
        {0.00001, "1E-05"},
        {0.000015, "1.5E-05"},
        {0.000123456789012345678, "0.000123456789012346"},
        {1.5e-7, "1.5E-07"},
        {-2.5e-12, "-2.5E-12"},
        {1e100, "1E+100"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        {std::numeric_limits<double>::min(), "2.2250738585072E-308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {std::nan(""), "NaN"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText::FormatDouble(c.value), c.text) << fmt::format("{:.17g}", c.value);
        auto back = NumberText::ParseDouble(c.text);
        ASSERT_TRUE(back) << c.text;
        // Finite values must come back in their rounded form, -0 with its sign included; NaN and
        // the infinities are checked against the value itself below.
        EXPECT_TRUE(SameDouble(*back, Round15(c.value)) || std::isnan(c.value) || std::isinf(c.value)) << c.text;
        if (std::isnan(c.value) || std::isinf(c.value)) {
            EXPECT_TRUE(SameDouble(*back, c.value)) << c.text;
        }
    }
}

TEST(NumberTextTest, ParsesDoublesLikeTheSaveReader) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Outer blanks and one sign are accepted. Commas may stand in the whole part after a digit,
    // wherever they fall, so 1,2,3 reads 123, but ,5 and 1.5,5 fail. Too large a value becomes a
    // signed infinity and too small a signed zero, judged on digits and exponent together:
    // 1000e-330 is 1e-327, below the smallest double, and reads 0.
    const Case cases[] = {
        {" 12 ", 12.0},
        {"\t\n 7 \r", 7.0},
        {"+5", 5.0},
        {"-0", -0.0},
        {"1,234.5", 1234.5},
        {"1,2,3", 123.0},
        {"1.5e3", 1500.0},
        {"1E+20", 1e20},
        {"2e-3", 0.002},
        {".5", 0.5},
        {"5.", 5.0},
        {"007", 7.0},
        {"nan", std::nan("")},
        {"-Infinity", -kInf},
        {"INFINITY", kInf},
        {"\xE2\x88\x9E", kInf},
        {"1e400", kInf},
        {"-1e400", -kInf},
        {"1e-400", 0.0},
        {"-1e-400", -0.0},
        {"0e99999999999", 0.0},
        {"0.000000000000000000001e400", kInf},
        {"1000e-330", 0.0},
        {"1.79769313486232E+308", std::numeric_limits<double>::max()},
        {"-1.79769313486232E+308", -std::numeric_limits<double>::max()},
        {"1.79769313486233E+308", kInf},
        {"4.94065645841247E-324", std::numeric_limits<double>::denorm_min()},
        {"12345678901234567890123456789", 1.2345678901234568e28},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {",5", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1.5 x", std::nullopt},
        {"1.5,5", std::nullopt},
        {"--5", std::nullopt},
        {"+-5", std::nullopt},
        {"1 000", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"1_000", std::nullopt},
    };
    // 1.79769313486232E+308 lies just above the largest double and would normally round to
    // infinity. It has to read as the maximum, because it is the text FormatDouble writes for that
    // value; 1.79769313486233E+308 is already infinite.
    for (const Case& c : cases) {
        auto parsed = NumberText::ParseDouble(c.text);
        ASSERT_EQ(parsed.has_value(), c.value.has_value()) << '"' << c.text << '"';
        if (c.value) {
            EXPECT_TRUE(SameDouble(*parsed, *c.value)) << '"' << c.text << "\" read " << *parsed;
        }
    }
}

// Format then parse gives the value rounded to 15 significant digits, and the
// text is the general format any C formatter gives for 15 digits.
TEST(NumberTextTest, RandomDoublesRoundTripThroughTheirText) {
    // A fixed seed repeats the same raw sequence on each run, so a failure can be reproduced.
    std::mt19937_64 rng(0x6b696c6e);
    std::uniform_real_distribution<double> money(-1e6, 1e6);
    std::uniform_int_distribution<int> scale(-30, 30);
    for (int i = 0; i < 60000; ++i) {
        double v;
        switch (i % 3) {
        case 0: v = std::bit_cast<double>(rng()); break; // every exponent, subnormals included
        case 1: v = money(rng) * std::pow(10.0, scale(rng)); break;
        // Whole numbers of widely varying size: the shift drops 0 to 63 low bits, and with a shift
        // of 0 the cast can give a negative number.
        default: v = static_cast<double>(static_cast<int64_t>(rng() >> (rng() % 64))); break;
        }
        // Random bits can form NaN or infinity, which have no digits to compare.
        if (std::isnan(v) || std::isinf(v)) continue;
        std::string text = NumberText::FormatDouble(v);
        ASSERT_EQ(text, fmt::format("{:.15G}", v)) << fmt::format("{:.17g}", v);
        auto back = NumberText::ParseDouble(text);
        ASSERT_TRUE(back) << text;
        ASSERT_TRUE(SameDouble(*back, Round15(v))) << text;
        // A value already rounded is stable: the save never drifts.
        ASSERT_EQ(NumberText::FormatDouble(*back), text);
    }
}

TEST(NumberTextTest, ParsersSurviveArbitraryBytes) {
    std::mt19937 rng(99);
    const std::string alphabet = "0123456789+-.,eE \t\nNaInfty\xE2\x88\x9E";
    for (int i = 0; i < 40000; ++i) {
        // Between 0 and 39 bytes. About one in four is arbitrary and the rest come from characters
        // found in numbers, so that more strings get past a parser's first checks.
        std::string text(rng() % 40, '\0');
        for (char& c : text)
            c = (rng() % 4 == 0) ? static_cast<char>(rng()) : alphabet[rng() % alphabet.size()];
        // NaN and infinity are left out, because the 15-digit rounding applies to finite values.
        if (auto d = NumberText::ParseDouble(text); d && std::isfinite(*d)) {
            // Whatever was read must survive a save and a reload.
            auto again = NumberText::ParseDouble(NumberText::FormatDouble(*d));
            ASSERT_TRUE(again) << text;
            ASSERT_TRUE(SameDouble(*again, Round15(*d))) << text;
        }
        if (auto l = NumberText::ParseLong(text)) {
            ASSERT_EQ(NumberText::ParseLong(NumberText::FormatLong(*l)), *l);
        }
        (void)NumberText::ParseInt(text);
    }
}

TEST(NumberTextTest, LongsAreStrictDecimal) {
    struct Case {
        const char* text;
        std::optional<int64_t> value;
    };
    // Commas, fractions and exponents are refused, unlike for doubles, and a value one past either
    // limit gives no result rather than being clamped.
    const Case cases[] = {
        {"0", 0},
        {"-0", 0},
        {" 42 ", 42},
        {"+42", 42},
        {"-9223372036854775808", std::numeric_limits<int64_t>::min()},
        {"9223372036854775807", std::numeric_limits<int64_t>::max()},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"1,000", std::nullopt},
        {"4.0", std::nullopt},
        {"1e3", std::nullopt},
        {"12a", std::nullopt},
        {"- 1", std::nullopt},
        {"-", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText::ParseLong(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(NumberText::FormatLong(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(NumberText::FormatLong(1234567), "1234567");
    // The same limits rule at 32 bits: 2147483647 is read and 2147483648 is refused.
    EXPECT_EQ(NumberText::ParseInt("2147483647"), 2147483647);
    EXPECT_EQ(NumberText::ParseInt("-2147483648"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(NumberText::ParseInt("2147483648"), std::nullopt);
}
