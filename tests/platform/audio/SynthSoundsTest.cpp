#include "platform/ResourceStore.h"
#include "platform/audio/AudioClip.h"
#include "platform/templates/ResourceCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

// The build synthesises the game's sounds into the build asset root; the
// store must find them under the game's sound paths.
TEST(SynthSoundsTest, EverySoundIsBuiltAudibleAndFoundByResourcePath) {
    auto& store = Engine::ResourceStore::Instance();
    const auto saved = store.Roots();
    store.SetRoots({KILN_BUILD_ASSETS});
    Engine::ResourceCache::Instance().Clear();
    for (const char* name : {"coin", "collect", "click", "upgrade", "unlock", "reward", "whoosh", "music"}) {
        SCOPED_TRACE(name);
        auto clip = Engine::ResourceCache::Instance().Audio(std::string("Kiln/Sound/") + name);
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length(), 0.04f);
        const auto& s = clip->samples();
        const int peak = std::abs(static_cast<int>(*std::max_element(s.begin(), s.end(), [](int16_t a, int16_t b) {
            return std::abs(static_cast<int>(a)) < std::abs(static_cast<int>(b));
        })));
        EXPECT_GT(peak, 3000); // not silent
        EXPECT_LT(peak, 32768);
    }
    auto music = Engine::ResourceCache::Instance().Audio("Kiln/Sound/music");
    ASSERT_NE(music, nullptr);
    EXPECT_NEAR(music->length(), 4.0f, 0.01f);
    // A loop: both ends quiet, so the seam does not click.
    EXPECT_LT(std::abs(static_cast<int>(music->samples().front())), 200);
    EXPECT_LT(std::abs(static_cast<int>(music->samples().back())), 200);
    store.SetRoots(saved);
    Engine::ResourceCache::Instance().Clear();
}
