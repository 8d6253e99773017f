/*
 * Checks how window names are derived from template paths, and that the shipped list names
 * templates the resource store can resolve. The second test points the shared ResourceStore at the
 * source assets and puts the earlier roots back at its end.
 */
#include "launch/ResUsed.h"
#include "platform/Log.h"
#include "platform/ResourceStore.h"

#include <gtest/gtest.h>

TEST(ResUsedTest, TemplateNamesLoseEveryWinPrefix) {
    struct Case {
        const char* path;
        const char* name;
    };
    // The folder goes first, then the prefix as often as it repeats: "UI/Win_Win_Odd" becomes
    // "Win_Win_Odd" and ends as "Odd".
    for (const Case& c : {Case{"UI/Win_ConfirmWindow", "ConfirmWindow"}, Case{"Win_MainWindow", "MainWindow"},
                          Case{"UI/Win_Win_Odd", "Odd"}, Case{"UI/Plain", "Plain"}}) {
        EXPECT_EQ(Kiln::ResUsed::WindowName(c.path), c.name) << c.path;
    }
}

TEST(ResUsedTest, ShippedListNamesLoadableTemplatesAndAMissingListRegistersNothing) {
    auto roots = Engine::ResourceStore::Instance().Roots();
    Engine::ResourceStore::Instance().SetRoots({KILN_SOURCE_ASSETS});
    auto paths = Kiln::ResUsed::WindowTemplates("Kiln/ResUsed");
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(paths.empty());
    for (const auto& p : paths)
        EXPECT_TRUE(Engine::ResourceStore::Instance().Resolve("Kiln/" + p, Engine::ResourceKind::Template)) << p;

    Engine::LogCapture log;
    EXPECT_TRUE(Kiln::ResUsed::WindowTemplates("Kiln/NoSuchList").empty());
    EXPECT_TRUE(log.ContainsSubstring("no window templates registered"));
    Engine::ResourceStore::Instance().SetRoots(roots);
}
