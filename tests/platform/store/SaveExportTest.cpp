/*
 * Checks the text form of a save in both directions: what is written must read back to equal
 * entries, and anything else must be refused with a reason. The text is a version line, one line
 * per entry with kind, key and value split by tabs, and a checksum line at the end. The checksum
 * is tested before the content, so tests of bad content must first seal their text with a matching
 * one.
 */
#include "platform/store/SaveExport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using Engine::PrefsStore;
using Engine::SaveExport;

namespace {

// An export of the given body with its checksum recomputed, so a test can
// present a well-formed file with bad contents.
std::string Sealed(const std::string& body) {
    // A 64-bit FNV-1a hash over the whole body, including its last newline. It must match the
    // exporter's own calculation, or each sealed case would fail on the checksum instead of on its
    // content.
    uint64_t hash = 14695981039346656037ull;
    // Reads bytes as unsigned: a signed char such as 0xff would widen to a value with all upper
    // bits set and change the hash.
    for (unsigned char c : body) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char line[32];
    // Zero-padded to 16 hex digits. With the word, the space, the newline and the ending zero that
    // is 27 bytes, which fits the buffer of 32.
    std::snprintf(line, sizeof line, "checksum %016llx\n", static_cast<unsigned long long>(hash));
    return body + line;
}

} // namespace

TEST(SaveExport, RoundTripKeepsEveryEntryExactly) {
    PrefsStore store;
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest int has no
    // direct literal.
    store.SetInt("Fac_1_LV", -2147483647 - 1);
    store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    store.SetFloat("big", -std::numeric_limits<float>::max());
    // Text that looks like a number, and one too large for a float; it must come back as the same
    // string and not be converted.
    store.SetString("Global_Coin", "1.79769313486231E+308");
    // Puts the format's own separators, tab and newline, and its escape sign into a key and a
    // value. The length of 17 keeps the zero byte and the text after it.
    store.SetString("tab\tkey\\", std::string("line\nbreak\r\xff\x00 end", 17));
    store.SetString("empty", "");
    const std::string text = SaveExport::Write(store);
    for (unsigned char c : text) EXPECT_TRUE(c == '\n' || c == '\t' || (c >= 0x20 && c < 0x7f)) << int(c); // plain ASCII lines

    std::string error;
    auto entries = SaveExport::Read(text, error);
    ASSERT_TRUE(entries) << error;
    // The loop below looks only at entries that were read, so the count is needed to notice one
    // that went missing.
    ASSERT_EQ(entries->size(), store.Count());
    for (const auto& [key, value] : *entries) EXPECT_EQ(store.Get(key), value) << key;
}

TEST(SaveExport, AnythingButAValidExportIsRefusedWithItsReason) {
    PrefsStore store;
    store.SetInt("a", 1);
    store.SetString("b", "two");
    const std::string good = SaveExport::Write(store);
    std::string flipped = good;
    // Changes one letter and keeps the old checksum, so the text is still well formed and only the
    // checksum can reveal it.
    flipped[good.find("two")] = 'T';
    struct Case {
        std::string text;
        const char* reason; // a part of the error
    };
    const Case cases[] = {
        {"", "checksum line"},
        {"kiln-save 1\n", "checksum line"},
        {good.substr(0, good.size() - 1), "checksum line"},
        {flipped, "checksum does not match"},
        {Sealed("kiln-save 2\nint\ta\t1\n"), "version 2"},
        {Sealed("not a save\n"), "not a Kiln save export"},
        {Sealed("kiln-save 1\nint\ta\t2147483648\n"), "line 2: the int of key \"a\" is not a 32-bit whole number"},
        {Sealed("kiln-save 1\nint\ta\t1.5\n"), "not a 32-bit whole number"},
        {Sealed("kiln-save 1\nfloat\tf\tnan\n"), "not a finite 32-bit number"},
        {Sealed("kiln-save 1\nfloat\tf\t1e39\n"), "not a finite 32-bit number"},
        {Sealed("kiln-save 1\nbool\ta\t1\n"), "not int, float or string"},
        {Sealed("kiln-save 1\nint\t\t1\n"), "key is empty"},
        {Sealed("kiln-save 1\nstring\tk\tbad\\q\n"), "badly escaped"},
        {Sealed("kiln-save 1\nstring\tk\tcut\\x4\n"), "badly escaped"},
        {Sealed("kiln-save 1\nint\ta\n"), "two tabs"},
        {Sealed("kiln-save 1\nint\ta\t1\nint\ta\t2\n"), "line 3: the key \"a\" appears twice"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SaveExport::Read(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
    }
    // Random bytes never read as a save, nor crash the reader.
    std::mt19937 rng(7);
    for (int i = 0; i < 200; ++i) {
        // Lengths run from 0 to 199, so an empty text may be among them. The seed is fixed, which
        // keeps the inputs the same on each run.
        std::string noise(rng() % 200, '\0');
        for (char& ch : noise) ch = static_cast<char>(rng());
        std::string error;
        EXPECT_FALSE(SaveExport::Read(noise, error));
    }
}
