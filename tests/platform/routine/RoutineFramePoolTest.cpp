/*
 * Allocates blocks of nine sizes, fills them all before checking any, then frees them and asks
 * again to see which blocks come back. The expectations on reuse hold only where kPooled is true;
 * the other checks run in every build.
 */
#include "platform/routine/RoutineFramePool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

using Engine::RoutineFramePool;

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer no freed block is required to come back, so the two address comparisons
// at the end are skipped.
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

} // namespace

TEST(RoutineFramePoolTest, BlocksHoldTheirBytesAndFreedOnesComeBackForTheirSize) {
    // Sizes on both sides of the steps and past the largest pooled one.
    const std::vector<size_t> sizes = {1, 63, 64, 65, 200, 1023, 1024, 1025, 5000};
    std::vector<void*> blocks;
    for (size_t i = 0; i < sizes.size(); ++i) {
        void* b = RoutineFramePool::Allocate(sizes[i]);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % alignof(std::max_align_t), 0u);
        // Each block gets its own number, 1 to 9, over its full requested size. Since reading
        // starts only after the last write, an overlap that overwrites a block's first or last
        // byte shows up.
        std::memset(b, static_cast<int>(i + 1), sizes[i]);
        blocks.push_back(b);
    }
    for (size_t i = 0; i < sizes.size(); ++i) {
        const auto* bytes = static_cast<const unsigned char*>(blocks[i]);
        EXPECT_EQ(bytes[0], i + 1) << sizes[i];
        EXPECT_EQ(bytes[sizes[i] - 1], i + 1) << sizes[i];
    }
    for (size_t i = 0; i < sizes.size(); ++i) RoutineFramePool::Free(blocks[i], sizes[i]);

    void* again = RoutineFramePool::Allocate(200);
    // The blocks of 1023 and 1024 bytes were freed in that order, so a request for 1000 is
    // expected to get the later one, blocks[6]: last in, first out.
    void* other = RoutineFramePool::Allocate(1000);
    if (kPooled) {
        EXPECT_EQ(again, blocks[4]); // the 200-byte block, not the 1000-byte one's
        EXPECT_EQ(other, blocks[6]); // the last one freed of its size
    }
    RoutineFramePool::Free(again, 200);
    RoutineFramePool::Free(other, 1000);
    // Freeing null must simply return; there is no result to check.
    RoutineFramePool::Free(nullptr, 64);
}
