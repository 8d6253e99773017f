/*
 * Checks loading a library by name, looking up its functions and handing them out as a table.
 * Resolve fills one pointer at a time, Take then collects the library's state, and Get returns the
 * table only if nothing failed.
 */
#include "backend/loader/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace Engine {
namespace {

struct Calls {
    size_t (*length)(const char*) = nullptr;
    int (*missing)() = nullptr;
};

TEST(SharedLibraryTest, ResolvesCallsAndKeepsTheFirstFailure) {
    SharedLibrary c("libc.so.6");
    Calls calls;
    ASSERT_TRUE(c.Resolve("strlen", calls.length)) << c.Error();
    EXPECT_EQ(calls.length("kiln"), 4u);
    EXPECT_TRUE(c.Ok());

    LoadedCalls<Calls> loaded;
    loaded.calls = calls;
    EXPECT_FALSE(c.Resolve("kiln_no_such_call", loaded.calls.missing));
    // A second failure, which must not replace the first one's message.
    c.Resolve("kiln_another_missing_call", loaded.calls.missing);
    loaded.Take(c);
    std::string why;
    // The table is withheld as a whole, even though its length pointer is valid.
    EXPECT_EQ(loaded.Get(&why), nullptr);
    EXPECT_EQ(why, "libc.so.6 has no kiln_no_such_call");
}

TEST(SharedLibraryTest, AMissingLibraryIsNamedAndResolvesNothing) {
    SharedLibrary missing("libkiln-no-such-library.so.0");
    EXPECT_FALSE(missing.Ok());
    EXPECT_NE(missing.Error().find("cannot load libkiln-no-such-library.so.0"), std::string::npos) << missing.Error();
    size_t (*length)(const char*) = nullptr;
    // strlen exists elsewhere in the process, but a library that did not load must not supply it.
    EXPECT_FALSE(missing.Resolve("strlen", length));
    EXPECT_EQ(length, nullptr);

    LoadedCalls<Calls> loaded;
    loaded.Take(missing);
    EXPECT_EQ(loaded.Get(nullptr), nullptr);
}

TEST(SharedLibraryTest, ATableWithEveryCallFoundIsHandedOut) {
    SharedLibrary c("libc.so.6");
    LoadedCalls<Calls> loaded;
    c.Resolve("strlen", loaded.calls.length);
    loaded.Take(c);
    const Calls* calls = loaded.Get(nullptr);
    ASSERT_NE(calls, nullptr);
    EXPECT_EQ(calls->length("abc"), 3u);
}

} // namespace
} // namespace Engine
