/*
 * Checks that a prestige level picks its sprite by index, and that a level without one reports
 * false and leaves the image as it was.
 */
#include "widgets/prestige/PrestigePicture.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

namespace Kiln {
namespace {

TEST(PrestigePictureTest, ALevelWithoutAPictureLeavesTheShownOneAlone) {
    // The level is the index itself: level 1 shows entry 1, and entry 0 is empty.
    const std::vector<std::string> sprites{"", "Kiln/Icons/prestige_1", "Kiln/Icons/prestige_2"};
    Engine::Scene scene;
    Engine::GameObject* go = scene.CreateObject("badge");
    auto* image = go->AddComponent<Engine::Image>();
    const struct {
        int level;
        bool shown;
        const char* after;
    } cases[] = {
        {1, true, "Kiln/Icons/prestige_1"}, {2, true, "Kiln/Icons/prestige_2"},
        // Past the end, before the start and an empty entry: unchanged.
        {3, false, "Kiln/Icons/prestige_2"}, {1000, false, "Kiln/Icons/prestige_2"},
        {-1, false, "Kiln/Icons/prestige_2"}, {0, false, "Kiln/Icons/prestige_2"},
    };
    // The order of the cases matters: they share one image, so the refused levels must still show
    // what level 2 set.
    for (const auto& c : cases) {
        EXPECT_EQ(PrestigePicture::Apply(image, sprites, c.level), c.shown) << c.level;
        EXPECT_EQ(image->sprite, c.after) << c.level;
    }
    EXPECT_FALSE(PrestigePicture::Apply(nullptr, sprites, 1));
    // With an empty list even index 0 is out of range.
    EXPECT_EQ(PrestigePicture::For({}, 0), nullptr);
}

} // namespace
} // namespace Kiln
