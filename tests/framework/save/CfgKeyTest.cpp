/*
 * Checks typed save keys: each loads its value from the current store when constructed, or takes
 * its default if the entry is absent, and afterwards serves reads from memory. Setting a key
 * writes the entry and then raises its change events. Since a key does not reread its entry, tests
 * construct a second key on it to see what was really stored. The cases pin down the text forms of
 * numbers, lists and enums, what damaged text reads as, and how bounds repair loaded numbers. A
 * store must be made current before a stored key is built.
 */
#include "framework/save/BoolCfgKey.h"
#include "framework/save/DoubleCfgKey.h"
#include "framework/save/EnumCfgKey.h"
#include "framework/save/FloatCfgKey.h"
#include "framework/save/IntCfgKey.h"
#include "framework/save/IntListCfgKey.h"
#include "framework/save/LocalSave.h"
#include "framework/save/LongCfgKey.h"
#include "framework/save/StrListCfgKey.h"
#include "framework/save/StringCfgKey.h"
#include "platform/Log.h"
#include "platform/store/PrefsStore.h"

#include "../../platform/store/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Tallow;
using Engine::PrefsStore;

enum class Boost { None = 0, Speed = 1, Profit = 2, AutoCollect = 5 };

// Maps each value to the name that is written to the save, so renaming an entry would make choices
// stored under the old name read as None. Must be declared before EnumCfgKey<Boost> is used.
template <>
struct Tallow::EnumNames<Boost> {
    static constexpr EnumEntry<Boost> kEntries[] = {
        {Boost::None, "None"}, {Boost::Speed, "Speed"}, {Boost::Profit, "Profit"}, {Boost::AutoCollect, "AutoCollect"}};
};
static_assert(EnumNamesAreValid<Boost>());

namespace {

// Each test gets an empty in-memory store as the current one.
class CfgKeyTest : public ::testing::Test {
protected:
    // Keys find the store through this pointer; mStore is a fixture member, so it outlives the
    // keys that a test body creates.
    void SetUp() override { PrefsStore::SetCurrent(&mStore); }
    void TearDown() override { PrefsStore::SetCurrent(nullptr); }

    // The marker default tells a missing entry apart from one that holds blank text.
    std::string Stored(const std::string& key) { return mStore.GetString(key, "<absent>"); }

    PrefsStore mStore;
};

struct Recorder {
    std::vector<std::pair<double, double>> changes;
    int plain = 0;
    void OnChange(double now, double before) { changes.emplace_back(now, before); }
    void OnAny() { ++plain; }
};

} // namespace

TEST_F(CfgKeyTest, ConstructionReadsButNeverWrites) {
    IntCfgKey i("Fac_1_LV", 1);
    DoubleCfgKey d("Global_Coin", 0.1 + 0.2);
    IntListCfgKey l("Ids", {1, 2});
    EnumCfgKey<Boost> e("Boost", Boost::Profit);
    EXPECT_EQ(i.Val(), 1);
    EXPECT_EQ(d.Val(), 0.3); // the default, rounded like a stored double
    EXPECT_EQ(l.Val(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(e.Val(), Boost::Profit);
    EXPECT_EQ(mStore.Count(), 0u);
    EXPECT_FALSE(mStore.IsDirty());
    EXPECT_EQ(i.Key(), "Fac_1_LV");
    EXPECT_EQ(i.PrefKey(), "Fac_1_LV");
}

TEST_F(CfgKeyTest, EverySetWritesThenRaisesBothEventsEvenWhenUnchanged) {
    DoubleCfgKey coin("Global_Coin", 5.0);
    Recorder r;
    std::vector<std::string> order;
    coin.OnChange.Add(&r, &Recorder::OnChange);
    coin.OnChange.AddCallable([&](double, double) {
        order.push_back("change:" + Stored("Global_Coin")); // already written when notified
    });
    coin.OnChange0.Add(&r, &Recorder::OnAny);
    coin.OnChange0.AddCallable([&] { order.push_back("change0"); });

    coin.Val(12345678901234567.0);
    // Removes the entry, so that its return proves that the second set wrote it even though the
    // value did not change.
    mStore.DeleteKey("Global_Coin");
    coin.Val(coin.Val()); // same value: still a write and both events
    EXPECT_EQ(Stored("Global_Coin"), "1.23456789012346E+16");
    ASSERT_EQ(r.changes.size(), 2u);
    EXPECT_EQ(r.changes[0], std::make_pair(12345678901234567.0, 5.0));
    EXPECT_EQ(r.changes[1], std::make_pair(12345678901234567.0, 12345678901234567.0));
    EXPECT_EQ(r.plain, 2);
    EXPECT_EQ(order, (std::vector<std::string>{"change:1.23456789012346E+16", "change0",
                                               "change:1.23456789012346E+16", "change0"}));
    // The in-memory value is not rounded; a new key object reads the stored one.
    EXPECT_EQ(coin.Val(), 12345678901234567.0);
    EXPECT_EQ(DoubleCfgKey("Global_Coin", 0).Val(), 12345678901234600.0);
}

TEST_F(CfgKeyTest, BoolReadsTrueOnlyForOne) {
    const std::pair<int32_t, bool> stored[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (auto [raw, expected] : stored) {
        mStore.SetInt("Global_Sound", raw);
        // The default is true, so each false comes from the stored number and not from a fallback.
        EXPECT_EQ(BoolCfgKey("Global_Sound", true).Val(), expected) << raw;
    }
    EXPECT_TRUE(BoolCfgKey("Absent", true).Val());
    EXPECT_FALSE(BoolCfgKey("Absent", false).Val());
    BoolCfgKey flag("Flag", false);
    flag.Val(true);
    EXPECT_EQ(mStore.GetInt("Flag", -1), 1);
}

TEST_F(CfgKeyTest, NumbersReadTheirStoredText) {
    struct Case {
        const char* text;
        double asDouble;
        int64_t asLong;
    };
    // Unparseable text reads 0, never the default (5 / 7).
    const Case cases[] = {
        {"abc", 0.0, 0},       {"", 0.0, 0},          {" -12 ", -12.0, -12},     {"1,000", 1000.0, 0},
        {"2.5", 2.5, 0},       {"1E+20", 1e20, 0},    {"+9", 9.0, 9},            {"NaN", std::nan(""), 0},
        {"9223372036854775807", 9223372036854775807.0, std::numeric_limits<int64_t>::max()},
    };
    // Longs are stricter than doubles: 1,000 reads 1000 as a double but 0 as a long, and 2.5 and
    // 1E+20 also read 0 as longs, because only plain integers are accepted.
    for (const Case& c : cases) {
        mStore.SetString("k", c.text);
        double d = DoubleCfgKey("k", 5.0).Val();
        if (std::isnan(c.asDouble)) {
            EXPECT_TRUE(std::isnan(d)) << c.text;
        } else {
            EXPECT_EQ(d, c.asDouble) << c.text;
        }
        EXPECT_EQ(LongCfgKey("k", 7).Val(), c.asLong) << c.text;
    }
    EXPECT_EQ(LongCfgKey("Absent", -7).Val(), -7);
    LongCfgKey big("Big", 0);
    big.Val(std::numeric_limits<int64_t>::min());
    EXPECT_EQ(Stored("Big"), "-9223372036854775808");
    EXPECT_EQ(LongCfgKey("Big", 0).Val(), std::numeric_limits<int64_t>::min());
}

TEST_F(CfgKeyTest, FloatAndIntAndStringUseTheirOwnEntries) {
    FloatCfgKey f("Float", 0.0f);
    f.Val(0.1f);
    EXPECT_EQ(mStore.GetFloat("Float", 0.0f), 0.1f);
    EXPECT_EQ(FloatCfgKey("Float", 9.0f).Val(), 0.1f);
    IntCfgKey i("Int", 0);
    i.Val(-3);
    EXPECT_EQ(IntCfgKey("Int", 0).Val(), -3);
    StringCfgKey s("Str", "d");
    EXPECT_EQ(s.Val(), "d");
    s.Val("金");
    EXPECT_EQ(StringCfgKey("Str", "d").Val(), "金");
    // An entry of another kind reads as absent.
    EXPECT_EQ(IntCfgKey("Str", 4).Val(), 4);
}

TEST_F(CfgKeyTest, IntListKeepsIntegersAndSkipsTheRest) {
    IntListCfgKey list("L", {});
    list.Val({3, 1, 2});
    EXPECT_EQ(Stored("L"), "3,1,2");
    EXPECT_EQ(IntListCfgKey("L", {}).Val(), (std::vector<int32_t>{3, 1, 2}));

    const std::vector<int32_t> fallback = {9};
    const std::pair<const char*, std::vector<int32_t>> reads[] = {
        {"3,,x,4", {3, 4}},     {" 5 , -6", {5, -6}},    {"+7,99999999999,8", {7, 8}}, {"x", {}},
        {"", fallback},         {"  \t", fallback},      {"-2147483648", {std::numeric_limits<int32_t>::min()}},
    };
    // Valid items are kept in order while bad or overflowing ones are skipped (99999999999 exceeds
    // 32 bits). Text with no valid item, such as x, gives an empty list, whereas blank text gives
    // the fallback.
    for (const auto& [text, expected] : reads) {
        mStore.SetString("L", text);
        EXPECT_EQ(IntListCfgKey("L", fallback).Val(), expected) << '"' << text << '"';
    }
    list.Val({});
    EXPECT_EQ(Stored("L"), "");
    // A saved empty list does not come back: the next key on this entry reads its fallback
    // instead.
    EXPECT_EQ(IntListCfgKey("L", fallback).Val(), fallback);
    EXPECT_EQ(IntListCfgKey("Absent", fallback).Val(), fallback);
}

TEST_F(CfgKeyTest, StrListSplitsAtEveryDoubleComma) {
    StrListCfgKey list("S", {"default"});
    list.Val({"a", "", "b"});
    EXPECT_EQ(Stored("S"), "a,,,,b");
    EXPECT_EQ(StrListCfgKey("S", {}).Val(), (std::vector<std::string>{"a", "", "b"}));

    // Elements are joined without escaping, so one that contains the separator splits on reading:
    // two elements saved, three read.
    list.Val({"x,,y", "z"});
    EXPECT_EQ(StrListCfgKey("S", {}).Val(), (std::vector<std::string>{"x", "y", "z"}));
    list.Val({"a,", "b"}); // "a,,,b": the first pair of commas separates
    EXPECT_EQ(StrListCfgKey("S", {}).Val(), (std::vector<std::string>{"a", ",b"}));
    // Saved with no elements, the list reads back with one; the default is used for an absent
    // entry.
    list.Val({});
    EXPECT_EQ(StrListCfgKey("S", {}).Val(), (std::vector<std::string>{""}));
    EXPECT_EQ(StrListCfgKey("Absent", {"d1", "d2"}).Val(), (std::vector<std::string>{"d1", "d2"}));
}

TEST_F(CfgKeyTest, EnumStoresNamesAndReadsThemInAnyCase) {
    EnumCfgKey<Boost> boost("Boost", Boost::None);
    boost.Val(Boost::AutoCollect);
    EXPECT_EQ(Stored("Boost"), "AutoCollect");
    // 9 has no name, so its number is written instead and reads back as the same unnamed value.
    boost.Val(static_cast<Boost>(9));
    EXPECT_EQ(Stored("Boost"), "9");
    EXPECT_EQ(EnumCfgKey<Boost>("Boost", Boost::Speed).Val(), static_cast<Boost>(9));

    const std::pair<const char*, Boost> reads[] = {
        {"autocollect", Boost::AutoCollect}, {"PROFIT", Boost::Profit}, {" Speed ", Boost::Speed},
        {"2", Boost::Profit},                {"nonsense", Boost::None}, {"", Boost::None},
        {"99999999999", Boost::None},        {"Speed,Profit", Boost::None},
    };
    // Names match in any case and with outer blanks, and a number selects by value: 2 gives
    // Profit. Other text gives None, not the default Speed, and that includes a number too large
    // for the enum and two names joined by a comma.
    for (const auto& [text, expected] : reads) {
        mStore.SetString("Boost", text);
        EXPECT_EQ(EnumCfgKey<Boost>("Boost", Boost::Speed).Val(), expected) << '"' << text << '"';
    }
    EXPECT_EQ(EnumCfgKey<Boost>("Absent", Boost::Profit).Val(), Boost::Profit);
}

TEST_F(CfgKeyTest, InMemoryKeyNeverTouchesTheStore) {
    mStore.SetInt("", 42);
    // The store now holds 42 under the same key text, so a key that read it would show 42. Flush
    // clears the dirty mark, so a write would show as well.
    mStore.Flush();
    IntCfgKey local("", 3);
    EXPECT_EQ(local.Val(), 3);
    int events = 0;
    local.OnChange0.AddCallable([&] { ++events; });
    local.Val(4);
    local.Save();
    local.ClearData();
    EXPECT_EQ(events, 1);
    EXPECT_EQ(local.Val(), 4);
    EXPECT_EQ(mStore.GetInt("", 0), 42);
    EXPECT_FALSE(mStore.IsDirty());
}

TEST_F(CfgKeyTest, KeysSharingAnEntryDoNotSeeEachOther) {
    IntCfgKey a("Shared", 0);
    IntCfgKey b("Shared", 0);
    a.Val(1);
    b.Val(2);
    EXPECT_EQ(a.Val(), 1);
    EXPECT_EQ(mStore.GetInt("Shared", 0), 2);
    // Save writes a's own copy, 1, over the newer 2: the last writer wins.
    a.Save();
    EXPECT_EQ(mStore.GetInt("Shared", 0), 1);
}

// Uses stores on disk instead of the fixture's store in memory; closing one and opening another on
// the same directory stands for a restart.
TEST(CfgKeyRestartTest, ClearDataForgetsTheEntryAcrossARestart) {
    KilnTest::TempDir dir;
    std::string error;
    {
        auto store = PrefsStore::Open(dir.Path(), error);
        ASSERT_TRUE(store) << error;
        PrefsStore::SetCurrent(store.get());
        IntCfgKey level("Fac_0_LV", 1);
        level.Val(7);
        StrListCfgKey names("Names", {});
        names.Val({"a", "b"});
        LocalSave::Flush();
        // No Flush follows, yet the reopened store has no entry for this key: the removal has
        // reached the disk by the time the store is closed.
        level.ClearData();
        EXPECT_EQ(level.Val(), 7); // memory keeps the value until the restart
        EXPECT_FALSE(LocalSave::HasKey("Fac_0_LV"));
        names.ClearData();
        names.Save(); // writes the in-memory list again
        // Must come before the closing brace, where store is destroyed, or the current pointer
        // would dangle.
        PrefsStore::SetCurrent(nullptr);
    }
    auto store = PrefsStore::Open(dir.Path(), error);
    ASSERT_TRUE(store) << error;
    PrefsStore::SetCurrent(store.get());
    EXPECT_EQ(IntCfgKey("Fac_0_LV", 1).Val(), 1);
    EXPECT_EQ(StrListCfgKey("Names", {}).Val(), (std::vector<std::string>{"a", "b"}));
    PrefsStore::SetCurrent(nullptr);
}

TEST_F(CfgKeyTest, LocalSaveKeysByObjectTextAndReadsBoolsStrictly) {
    // Keys are turned into text: the enum becomes its name, Profit, and 17 becomes the same key as
    // the string 17.
    LocalSave::SetInt(Boost::Profit, 3);
    LocalSave::SetInt(17, 4);
    EXPECT_EQ(mStore.GetInt("Profit", 0), 3);
    EXPECT_EQ(LocalSave::GetInt(Boost::Profit, 0), 3);
    EXPECT_EQ(LocalSave::GetInt(17, 0), 4);
    EXPECT_EQ(LocalSave::GetInt("17", 0), 4);

    LocalSave::SetInt("B", 2);
    // 2 is neither 0 nor 1 and reads false even with a default of true; the default is used for an
    // absent entry.
    EXPECT_FALSE(LocalSave::GetBool("B", true));
    EXPECT_TRUE(LocalSave::GetBool("Absent", true));
    LocalSave::SetDouble("D", 1e-5);
    EXPECT_EQ(LocalSave::GetString("D", ""), "1E-05");
    LocalSave::SetLong("L", -5);
    EXPECT_EQ(LocalSave::GetLong("L", 0), -5);
    EXPECT_EQ(LocalSave::GetDouble("L", 1.0), -5.0);
    LocalSave::SetFloat("F", 1.5f);
    EXPECT_EQ(LocalSave::GetFloat("F", 0.0f), 1.5f);

    LocalSave::DeleteAll();
    EXPECT_EQ(mStore.Count(), 0u);
    EXPECT_FALSE(LocalSave::HasKey("D"));
}

// A save edited by hand or damaged on disk: numbers the rules could never
// produce are repaired as they load, each repair logged once with its key.
TEST_F(CfgKeyTest, BoundedKeysRepairWhatTheyLoad) {
    struct Case {
        const char* stored;
        double loaded;
    };
    // 1E+309 is beyond the range of a double, so it parses to infinity and then drops to the upper
    // bound.
    const Case cases[] = {
        {"NaN", 0.0}, {"-5", 0.0}, {"-Infinity", 0.0}, {"Infinity", kAmountBounds.hi}, {"1E+309", kAmountBounds.hi},
        {"12.5", 12.5},
    };
    for (const Case& c : cases) {
        mStore.SetString("Global_Coin", c.stored);
        // Created anew for each case and before the key, since the repair is logged while the key
        // is constructed.
        Engine::LogCapture log;
        DoubleCfgKey coin("Global_Coin", 0.0, kAmountBounds);
        EXPECT_EQ(coin.Val(), c.loaded) << c.stored;
        const bool repaired = c.loaded != 12.5;
        EXPECT_EQ(log.Lines().size(), repaired ? 1u : 0u) << c.stored;
        if (repaired) {
            EXPECT_TRUE(log.ContainsSubstring("Global_Coin held")) << c.stored;
        }
        // Nothing is written until the game sets the value.
        EXPECT_EQ(Stored("Global_Coin"), c.stored);
    }

    mStore.SetInt("Fac_1_LV", -3);
    IntCfgKey low("Fac_1_LV", 0, {0, 10});
    EXPECT_EQ(low.Val(), 0);
    mStore.SetInt("Fac_1_LV", 2147483647);
    IntCfgKey high("Fac_1_LV", 0, {0, 10});
    EXPECT_EQ(high.Val(), 10);
    mStore.SetString("Stamp", "-9223372036854775808");
    LongCfgKey stamp("Stamp", 0, {0, 100});
    EXPECT_EQ(stamp.Val(), 0);
    // Unbounded keys keep taking the store as it is.
    mStore.SetString("Free", "NaN");
    EXPECT_TRUE(std::isnan(DoubleCfgKey("Free", 0.0).Val()));
}
