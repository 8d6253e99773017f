#include "UiTestSupport.h"
#include "platform/ui/Button.h"

using namespace Engine;

namespace {

class CanvasScaleTest : public UiTest::UiFixture {};

TEST_F(CanvasScaleTest, ExpandKeepsTheWholeReferenceOnScreenMatchingFollowsOneSide) {
    const glm::vec2 ref{1080, 1920};
    const struct {
        glm::ivec2 screen;
        CanvasScaleMode mode;
        float match;
        float scale;
    } cases[] = {
        {{540, 960}, CanvasScaleMode::Expand, 0.0f, 0.5f},     // the reference shape
        {{540, 1400}, CanvasScaleMode::Expand, 0.0f, 0.5f},    // taller: the width decides
        {{1920, 1080}, CanvasScaleMode::Expand, 0.0f, 0.5625f}, // wide: the height decides
        {{2160, 3840}, CanvasScaleMode::Expand, 0.0f, 2.0f},   // a dense screen
        {{1920, 1080}, CanvasScaleMode::MatchWidthOrHeight, 0.0f, 1920.0f / 1080.0f},
        {{1920, 1080}, CanvasScaleMode::MatchWidthOrHeight, 1.0f, 0.5625f},
        {{0, 0}, CanvasScaleMode::Expand, 0.0f, 1.0f}, // no screen yet
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Canvas::ScaleFor(c.screen, ref, c.mode, c.match), c.scale, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " mode " << static_cast<int>(c.mode);
    EXPECT_FLOAT_EQ(Canvas::ScaleFor({800, 600}, {0, 0}, CanvasScaleMode::Expand, 0.0f), 1.0f);
}

// A portrait layout in a window made wide: the button anchored at the
// bottom right moves with the corner and keeps its size to the screen
// height; a tap lands on it where it is drawn now, not where it was.
TEST_F(CanvasScaleTest, TapsFindTheLayoutAfterAResize) {
    Canvas* canvas = MakeCanvas("Root");
    canvas->referenceResolution = {1080, 1920};
    canvas->scaleMode = CanvasScaleMode::Expand;
    RectTransform* rt = MakeRect("btn", canvas->gameObject(), {200, 200}, {-150, 150}, {1, 0});
    rt->gameObject()->AddComponent<Image>();
    auto* button = rt->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    Camera::ScreenSize(540, 960);
    Frame();
    // Centre 150 units in from the corner at half scale.
    TapAt({540 - 75, 960 - 75});
    EXPECT_EQ(clicks, 1);

    Camera::ScreenSize(1920, 1080);
    Frame();
    const float s = 1080.0f / 1920.0f;
    const UiRect r = rt->ScreenRect();
    EXPECT_NEAR(r.w, 200 * s, 1e-3f);
    EXPECT_NEAR(r.x + r.w * 0.5f, 1920 - 150 * s, 1e-3f);
    TapAt({540 - 75, 960 - 75}); // the old place is empty now
    EXPECT_EQ(clicks, 1);
    TapAt({1920 - 150 * s, 1080 - 150 * s});
    EXPECT_EQ(clicks, 2);
}

} // namespace
