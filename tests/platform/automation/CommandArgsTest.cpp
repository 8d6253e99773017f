/*
 * Tests the parsers that turn the words of an automation command into typed values. Each returns a
 * result that is true when the word was accepted and otherwise carries an error naming the
 * argument, what was expected and the word given. The tables pair words with the expected outcome.
 */
#include "platform/automation/CommandArgs.h"

#include <gtest/gtest.h>

using Engine::CommandArgs;

TEST(CommandArgs, WholeNumbersTakeTheWholeWordWithinTheRange) {
    struct Case {
        const char* word;
        bool ok;
        int64_t value;
    };
    // With the range -3 to 100 both ends are accepted and 101 and -4 are not. 1e2 would be 100 and
    // 0x10 would be 16, both in range, yet only plain decimal digits with one sign count.
    // 9223372036854775808 is one more than int64_t holds.
    const Case cases[] = {{"0", true, 0},      {"+7", true, 7},      {"-3", true, -3},     {"100", true, 100},
                          {"101", false, 0},   {"-4", false, 0},     {"1.5", false, 0},    {"1e2", false, 0},
                          {"", false, 0},      {"12abc", false, 0},  {" 5", false, 0},     {"+-1", false, 0},
                          {"9223372036854775808", false, 0},         {"0x10", false, 0}};
    for (const Case& c : cases) {
        auto v = CommandArgs::Int("N", c.word, -3, 100);
        EXPECT_EQ(static_cast<bool>(v), c.ok) << c.word;
        if (c.ok) {
            EXPECT_EQ(*v, c.value) << c.word;
        } else {
            EXPECT_EQ(v.error, std::string("N must be a whole number from -3 to 100: ") + c.word);
        }
    }
}

TEST(CommandArgs, NumbersAreFiniteAndWithinTheRange) {
    struct Case {
        const char* word;
        bool ok;
    };
    // 1e-300 is finite but below the lower bound, 1e400 is too large for a double, and 0x1p3 is
    // refused although it means 8.
    const Case cases[] = {{"0.0001", true}, {"10", true},   {"+2.5", true},   {"1e-1", true},  {"1e-300", false},
                          {"0", false},     {"10.5", false}, {"nan", false},  {"inf", false},  {"-inf", false},
                          {"1e400", false}, {"0x1p3", false}, {"", false},    {"1,5", false}};
    for (const Case& c : cases) {
        auto v = CommandArgs::Number("--dt", c.word, 0.0001, 10.0);
        EXPECT_EQ(static_cast<bool>(v), c.ok) << c.word;
        if (!c.ok) {
            EXPECT_EQ(v.error, std::string("--dt must be a number from 0.0001 to 10: ") + c.word);
        }
    }
}

TEST(CommandArgs, SwitchesAndNames) {
    EXPECT_TRUE(*CommandArgs::Bool("focus", "true"));
    // The star matters: the result itself is true for any accepted word, and only the value inside
    // is false.
    EXPECT_FALSE(*CommandArgs::Bool("focus", "false"));
    EXPECT_EQ(CommandArgs::Bool("focus", "TRUE").error, "focus must be true or false: TRUE");
    enum class Kind { A, B };
    auto b = CommandArgs::Enum<Kind>("kind", "b", {{"a", Kind::A}, {"b", Kind::B}});
    ASSERT_TRUE(b);
    EXPECT_EQ(*b, Kind::B);
    EXPECT_EQ(CommandArgs::Enum<Kind>("kind", "c", {{"a", Kind::A}, {"b", Kind::B}}).error, "kind must be one of a, b: c");
}
