/*
 * Drives the cache's decisions frame by frame without drawing anything. For each group a frame
 * asks whether to draw it directly, draw it into the atlas, or compose it from the kept picture,
 * and the tests check how that answer depends on earlier frames. Each frame runs in a fixed order:
 * begin with the screen size, decide for each group, then end. State lives in the cache between
 * frames, so the order of the calls in a test is part of what it checks.
 */
#include "backend/ui/UiPictureCache.h"

#include <gtest/gtest.h>

#include <vector>

namespace Engine {
namespace {

using Use = UiPictureCache::Use;
using Rect = UiPictureCache::Rect;

const std::vector<uint8_t> kKeyA = {1, 2, 3};
// Same length as the first key and different in the last byte alone, so comparing lengths or
// leading bytes would not tell them apart.
const std::vector<uint8_t> kKeyB = {1, 2, 4};
constexpr glm::ivec2 kScreen{540, 960};

// One frame with one group.
Use Frame(UiPictureCache& cache, uint64_t id, const std::vector<uint8_t>& key, Rect bounds = {10, 20, 40, 30},
          Rect* slot = nullptr, glm::ivec2 screen = kScreen) {
    // Takes the slot when the caller does not ask for it, so the cache is handed a real rectangle
    // either way.
    Rect unused;
    cache.BeginFrame(screen);
    const Use use = cache.Decide(id, key, bounds, true, slot ? slot : &unused);
    cache.EndFrame();
    return use;
}

TEST(UiPictureCacheTest, AGroupIsKeptOnlyAfterDrawingTheSameTwiceAndDroppedWhenItChanges) {
    UiPictureCache cache;
    struct Step {
        const std::vector<uint8_t>* key;
        Use expected;
    };
    const Step steps[] = {
        {&kKeyA, Use::Direct},  // new
        {&kKeyA, Use::Draw},    // the same again: drawn into the atlas
        {&kKeyA, Use::Compose}, // and copied from then on
        {&kKeyA, Use::Compose},
        {&kKeyB, Use::Direct},  // changed: never the old picture
        {&kKeyA, Use::Direct},  // changed back: the old picture is gone too
        {&kKeyA, Use::Draw},
    };
    int step = 0;
    for (const Step& s : steps) EXPECT_EQ(Frame(cache, 7, *s.key), s.expected) << "step " << step++;
    // Steps 1 and 6 each drew into the atlas. Both were for the same id, so a single picture is
    // kept at the end.
    EXPECT_EQ(cache.Redraws(), 2u);
    EXPECT_EQ(cache.KeptPictures(), 1u);
}

TEST(UiPictureCacheTest, GroupsThatCannotOrShouldNotBeKeptAreDrawnDirectly) {
    struct Case {
        const char* what;
        uint64_t id;
        Rect bounds;
        bool worth;
    };
    const Case cases[] = {
        {"id 0", 0, {0, 0, 10, 10}, true},
        {"not worth a copy", 5, {0, 0, 540, 960}, false},
        {"empty bounds", 5, {10, 10, 0, 8}, true},
        {"wider than the atlas", 5, {0, 0, 65, 10}, true},
    };
    for (const Case& c : cases) {
        // A new cache for each case, since three of them share id 5 and would otherwise inherit
        // each other's history. The side of 64 makes the 65 wide bounds too large by one.
        UiPictureCache cache(64);
        // A group that could be kept would answer Draw on the second frame and Compose from the
        // third, so four frames are enough to expose one.
        for (int frame = 0; frame < 4; ++frame) {
            Rect slot;
            cache.BeginFrame(kScreen);
            EXPECT_EQ(cache.Decide(c.id, kKeyA, c.bounds, c.worth, &slot), Use::Direct) << c.what;
            cache.EndFrame();
        }
        EXPECT_EQ(cache.Redraws(), 0u) << c.what;
    }
}

TEST(UiPictureCacheTest, OffOrANewScreenSizeForgetsEveryPicture) {
    UiPictureCache cache;
    Frame(cache, 7, kKeyA);
    Frame(cache, 7, kKeyA);
    ASSERT_EQ(Frame(cache, 7, kKeyA), Use::Compose);
    EXPECT_EQ(Frame(cache, 7, kKeyA, {10, 20, 40, 30}, nullptr, {960, 540}), Use::Direct);

    // Going back to the usual screen is another size change, so this frame counts as the first
    // sight of the group and the next one draws it.
    Frame(cache, 7, kKeyA);
    ASSERT_EQ(Frame(cache, 7, kKeyA), Use::Draw);
    cache.SetEnabled(false);
    EXPECT_EQ(Frame(cache, 7, kKeyA), Use::Direct);
    EXPECT_EQ(cache.KeptPictures(), 0u);
    cache.SetEnabled(true);
    // Switching the cache back on restores nothing: the group has to be seen afresh, even though
    // its key never changed.
    EXPECT_EQ(Frame(cache, 7, kKeyA), Use::Direct);
}

TEST(UiPictureCacheTest, OnlyTheFirstStretchOfAnIdInAFrameIsKept) {
    UiPictureCache cache;
    for (int frame = 0; frame < 3; ++frame) {
        Rect slot;
        cache.BeginFrame(kScreen);
        const Use first = cache.Decide(7, kKeyA, {0, 0, 10, 10}, true, &slot);
        // The second stretch has another key under the same id. If it replaced the remembered key,
        // the first stretch would look changed in each frame and never get past Direct.
        EXPECT_EQ(cache.Decide(7, kKeyB, {0, 0, 10, 10}, true, &slot), Use::Direct);
        cache.EndFrame();
        EXPECT_EQ(first, frame == 0 ? Use::Direct : frame == 1 ? Use::Draw : Use::Compose);
    }
}

TEST(UiPictureCacheTest, AGroupUnseenForAWhileIsForgottenButNotAfterAFewFrames) {
    for (const uint64_t gap : {uint64_t{4}, UiPictureCache::kForgetFrames + 1}) {
        UiPictureCache cache;
        Frame(cache, 7, kKeyA);
        Frame(cache, 7, kKeyA);
        // These frames move the cache's time forward while group 7 is absent. A gap of 4 must keep
        // its picture, and one frame past the limit must lose it.
        for (uint64_t i = 0; i < gap; ++i) Frame(cache, 8, kKeyB); // another group only
        EXPECT_EQ(Frame(cache, 7, kKeyA), gap < UiPictureCache::kForgetFrames ? Use::Compose : Use::Direct) << gap;
    }
}

TEST(UiPictureCacheTest, SlotsNeverOverlapAndAFullAtlasIsEmptiedOnlyBetweenFrames) {
    // In an atlas 100 wide, two pictures of 60 cannot stand side by side. Stacked, they take 50 +
    // 50 = 100 rows, exactly the full height.
    UiPictureCache cache(100);
    const Rect bounds{0, 0, 60, 50};
    // Frame 1 sees the groups, frame 2 draws what fits: two 60-wide
    // pictures need two shelves, a third finds no room.
    std::vector<Rect> slots(3);
    std::vector<Use> uses(3);
    for (int frame = 0; frame < 2; ++frame) {
        cache.BeginFrame(kScreen);
        for (uint64_t id = 1; id <= 3; ++id) uses[id - 1] = cache.Decide(id, kKeyA, bounds, true, &slots[id - 1]);
        cache.EndFrame();
    }
    EXPECT_EQ(uses[0], Use::Draw);
    EXPECT_EQ(uses[1], Use::Draw);
    EXPECT_EQ(uses[2], Use::Direct);
    // Either slot may be the upper one, so the check accepts both orders as long as their rows do
    // not overlap.
    EXPECT_TRUE(slots[0].y + slots[0].h <= slots[1].y || slots[1].y + slots[1].h <= slots[0].y);
    // The third slot is left out because that group was drawn directly and has no place in the
    // atlas.
    for (const Rect& s : {slots[0], slots[1]}) {
        EXPECT_GE(s.x, 0);
        EXPECT_LE(s.x + s.w, 100);
        EXPECT_LE(s.y + s.h, 100);
    }
    // The kept two fill the atlas: nothing is emptied, they stay copied.
    cache.BeginFrame(kScreen);
    for (uint64_t id = 1; id <= 3; ++id) uses[id - 1] = cache.Decide(id, kKeyA, bounds, true, &slots[id - 1]);
    cache.EndFrame();
    EXPECT_EQ(uses[0], Use::Compose);
    EXPECT_EQ(uses[2], Use::Direct);
    // One of them changes: its slot is garbage, so the atlas is emptied
    // after that frame and the third group gets its picture.
    for (int frame = 0; frame < 3; ++frame) {
        cache.BeginFrame(kScreen);
        // Group 1 shows key B and then key A twice, so it cannot be ready before the last frame.
        // Groups 2 and 3 are unchanged and can take both places before it.
        uses[0] = cache.Decide(1, frame == 0 ? kKeyB : kKeyA, bounds, true, &slots[0]);
        uses[1] = cache.Decide(2, kKeyA, bounds, true, &slots[1]);
        uses[2] = cache.Decide(3, kKeyA, bounds, true, &slots[2]);
        cache.EndFrame();
    }
    // There is still room for just two pictures, so group 3 gaining one means that another group
    // goes without.
    EXPECT_EQ(cache.KeptPictures(), 2u);
    EXPECT_NE(uses[2], Use::Direct);
}

} // namespace
} // namespace Engine
