/*
 * Checks the name tables through which templates refer to enumeration members. A generic helper
 * reads one table and verifies its row count, that names and values are unique, and that the
 * values run upwards from 0; the first test applies it to seven enumerations. The second test pins
 * the number behind each window type name.
 */
#include "framework/ui/OpenAnimType.h"
#include "framework/ui/WindowType.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiEnums.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Templates name these members, so each table must list every member once.
template <typename E>
void ExpectCompleteTable(int memberCount) {
    const auto table = Engine::EnumNames<E>::Table();
    EXPECT_EQ(static_cast<int>(table.size()), memberCount);
    std::set<std::string_view> names;
    std::set<int> values;
    for (const auto& [name, value] : table) {
        EXPECT_FALSE(name.empty());
        names.insert(name);
        values.insert(static_cast<int>(value));
    }
    // The sets drop duplicates, so a size equal to the row count means that no name and no value
    // occurs twice.
    EXPECT_EQ(static_cast<int>(names.size()), memberCount);
    EXPECT_EQ(static_cast<int>(values.size()), memberCount);
    // Members are numbered from 0 without gaps.
    EXPECT_EQ(*values.begin(), 0);
    // With memberCount distinct values, a lowest of 0 and a highest of memberCount - 1 leave no
    // room for a gap: 0, 1, 3 would end at 3 instead of 2.
    EXPECT_EQ(*values.rbegin(), memberCount - 1);
}

} // namespace

TEST(UiEnumNamesTest, EveryAuthoredEnumerationHasACompleteNameTable) {
    ExpectCompleteTable<Tallow::WindowType>(6);
    ExpectCompleteTable<Tallow::OpenAnimType>(6);
    ExpectCompleteTable<Engine::TextAnchor>(9);
    ExpectCompleteTable<Engine::FillMethod>(4);
    ExpectCompleteTable<Engine::VectorSprite>(6);
    ExpectCompleteTable<Engine::LayoutDirection>(2);
    ExpectCompleteTable<Engine::CanvasRenderMode>(2);
}

TEST(UiEnumNamesTest, WindowTypesMapToTheirLayerNumbers) {
    const auto table = Engine::EnumNames<Tallow::WindowType>::Table();
    const char* expected[] = {"Normal", "Modal", "Coins", "ModalUpCoins", "Tips", "System"};
    // The value indexes a six-entry array, so it must lie between 0 and 5, the range checked by
    // the test above.
    for (const auto& [name, value] : table) EXPECT_EQ(name, expected[static_cast<int>(value)]);
}
