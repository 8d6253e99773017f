/*
 * Feeds PO text held in string literals to PoCatalog::Parse and checks both results: the catalogue
 * of terms and the list of error strings. One test covers well-formed entries, including kinds the
 * catalogue leaves out. The other mixes broken entries with good ones and pins the exact messages
 * and their order.
 */
#include "platform/localization/PoCatalog.h"

#include <gtest/gtest.h>

using Engine::PoCatalog;

TEST(PoCatalogTest, ReadsEntriesAsMsgfmtWouldKeepThem) {
    const char* po = R"(# header
msgid ""
msgstr ""
"Language: de\n"

#: main window
msgid "Collect"
msgstr "Einsammeln"

msgid "Keys_Body"
msgstr ""
"Space: \"collect\"\n"
"Esc: close"

#, fuzzy
msgid "Half done"
msgstr "Halb"

msgid "Untranslated"
msgstr ""

msgctxt "button"
msgid "OK"
msgstr "Gut"

msgid "One apple"
msgid_plural "{0} apples"
msgstr[0] "Ein Apfel"
msgstr[1] "{0} Äpfel"
)";
    std::vector<std::string> errors;
    PoCatalog c = PoCatalog::Parse(po, "de.po", &errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_NE(c.Find("Collect"), nullptr);
    EXPECT_EQ(*c.Find("Collect"), "Einsammeln");
    ASSERT_NE(c.Find("Keys_Body"), nullptr);
    EXPECT_EQ(*c.Find("Keys_Body"), "Space: \"collect\"\nEsc: close");
    EXPECT_EQ(*c.Find("OK"), "Gut");
    // The header, fuzzy and empty translations and plural forms are no terms.
    for (const char* key : {"", "Half done", "Untranslated", "One apple"}) EXPECT_EQ(c.Find(key), nullptr) << key;
    // Of the seven entries only Collect, Keys_Body and OK remain.
    EXPECT_EQ(c.Size(), 3u);
}

TEST(PoCatalogTest, ReportsBadLinesWithTheirLineAndKeepsTheRest) {
    const char* po = "msgid \"A\"\nmsgstr \"a\"\n\nmsgid \"B\nmsgstr \"b\"\n\nmsgid \"C\"\nmsgstr \"c\\q\"\n\n"
                     "msgid \"A\"\nmsgstr \"again\"\n\nbogus line\nmsgid \"D\"\nmsgstr \"d\"\n";
    std::vector<std::string> errors;
    PoCatalog c = PoCatalog::Parse(po, "x.po", &errors);
    ASSERT_EQ(errors.size(), 4u) << ::testing::PrintToString(errors);
    EXPECT_EQ(errors[0], "x.po:4: malformed string");
    EXPECT_EQ(errors[1], "x.po:8: malformed string");
    EXPECT_EQ(errors[2], "x.po:13: unknown keyword in \"bogus line\"");
    EXPECT_EQ(errors[3], "x.po:10: duplicate term \"A\"");
    EXPECT_EQ(*c.Find("A"), "a");
    // One malformed string drops its whole entry, be it in the msgid (B) or in the msgstr (C).
    EXPECT_EQ(c.Find("B"), nullptr);
    EXPECT_EQ(c.Find("C"), nullptr);
    EXPECT_EQ(*c.Find("D"), "d");
}
