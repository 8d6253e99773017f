/*
 * Builds small canvases and checks the flat list of commands that UiDrawList::Build makes from
 * them. The tests set up objects through the fixture, call Build, and read order, rectangles,
 * colours and text from the commands. Build works on the scene as it stands, so a later change
 * needs a new call. Expected positions are in pixels from the top left of a screen 1000 wide and
 * 2000 high, while layout positions count upwards.
 */
#include "UiTestSupport.h"

#include "platform/camera/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UiDrawList.h"

#include <string>
#include <vector>

using namespace Engine;

class DrawListTest : public UiTest::UiFixture {
protected:
    // Turns the commands into short strings that can be compared in one go: a clip command gets a
    // prefix, as in "push:b1", and other commands show the bare object name. Each command needs a
    // source, the closing of a clip included.
    static std::vector<std::string> Sources(const UiDrawList& list) {
        std::vector<std::string> out;
        for (const auto& c : list.Commands()) {
            const char* kind = c.kind == UiDrawKind::PushClip ? "push:" : c.kind == UiDrawKind::PopClip ? "pop:" : "";
            out.push_back(kind + c.source->name());
        }
        return out;
    }
};

TEST_F(DrawListTest, CanvasesBySortOrderThenHierarchyWithNestedClips) {
    Canvas* top = MakeCanvas("Top", 2);
    Canvas* bottom = MakeCanvas("Bottom", 1);
    MakeImage("t1", top->gameObject(), {10, 10});
    Image* b1 = MakeImage("b1", bottom->gameObject(), {300, 300});
    b1->gameObject()->AddComponent<RectMask>();
    MakeImage("b1child", b1->gameObject(), {10, 10});
    MakeImage("b2", bottom->gameObject(), {10, 10});
    MakeImage("hidden", bottom->gameObject(), {10, 10})->gameObject()->SetActive(false);
    const UiDrawList list = UiDrawList::Build();
    // Top was created first but has the higher sort order, so t1 comes last and lies over the
    // rest. The clip opens before b1's own image, so the mask cuts that image as well as its
    // child, and it closes before the sibling b2.
    EXPECT_EQ(Sources(list), (std::vector<std::string>{"push:b1", "b1", "b1child", "pop:b1", "b2", "t1"}));
}

TEST_F(DrawListTest, RectsAreTopLeftAndOpacityMultipliesDown) {
    Canvas* canvas = MakeCanvas("C");
    RectTransform* panel = MakeRect("Panel", canvas->gameObject(), {1000, 2000});
    panel->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    // Anchor and pivot are both the bottom-left corner, so the rectangle sits in that corner of
    // the panel.
    RectTransform* inner = MakeRect("Inner", panel->gameObject(), {100, 50}, {0, 0}, {0, 0}, {0, 0});
    inner->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* img = inner->gameObject()->AddComponent<Image>();
    img->color = {1, 0, 0, 0.8f};
    img->fillMethod = FillMethod::Horizontal;
    img->fillAmount = 0.25f;
    auto* label = MakeRect("Label", canvas->gameObject(), {200, 60})->gameObject()->AddComponent<Text>();
    label->text = "a<color=#00FF00>b</color>";
    label->color = {1, 1, 1, 1};
    const UiDrawList list = UiDrawList::Build();
    // One quad and one text: Panel and Inner's groups draw nothing themselves.
    ASSERT_EQ(list.Commands().size(), 2u);

    const UiDrawCmd& quad = list.Commands()[0];
    // The image's own 0.8 is multiplied by both groups: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_NEAR(quad.colour.a, 0.8f * 0.25f, 1e-6f);
    // Bottom-left corner of the screen, as a top-left rectangle, cut to a quarter.
    EXPECT_FLOAT_EQ(quad.rect.x, 0.0f);
    // The box is 50 high and stands on the bottom edge, so its top is at 2000 - 50 = 1950.
    EXPECT_FLOAT_EQ(quad.rect.y, 1950.0f);
    EXPECT_FLOAT_EQ(quad.rect.w, 25.0f);
    // The texture is cut along with the width, 100 * 0.25 = 25, so the visible part is not
    // squeezed.
    EXPECT_FLOAT_EQ(quad.uv.z, 0.25f);

    const UiDrawCmd& text = list.Commands()[1];
    EXPECT_EQ(text.kind, UiDrawKind::Text);
    // The tag splits the text into two runs, "a" in the label's colour and "b" in green; the
    // markup itself is not drawn.
    ASSERT_EQ(text.runs.size(), 2u);
    EXPECT_EQ(text.runs[1].text, "b");
    EXPECT_EQ(text.runs[1].colour, glm::vec4(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(text.rect.y, 1000.0f - 30.0f);
}

TEST_F(DrawListTest, BestFitShrinksTextToItsBox) {
    Canvas* canvas = MakeCanvas("C");
    auto* label = MakeRect("Label", canvas->gameObject(), {200, 60})->gameObject()->AddComponent<Text>();
    label->text = "a rather long sentence";
    label->fontSize = 40;
    label->bestFit = true;
    label->minSize = 8;
    label->maxSize = 40;
    const float fitted = UiDrawList::Build().Commands().at(0).fontSize;
    EXPECT_LT(fitted, 40.0f);
    EXPECT_LE(TextMetrics::Size(label->Shown(), fitted).x, 200.0f);
    // One size larger no longer fits, so the search settled on about the largest size that does
    // and did not fall straight to minSize.
    EXPECT_GT(TextMetrics::Size(label->Shown(), fitted + 1.0f).x, 200.0f);
}

TEST_F(DrawListTest, WorldCanvasFollowsItsTargetThroughTheCamera) {
    GameObject* camObject = scene.CreateObject("Cam");
    camObject->transform()->position({0, 0, -10});
    auto* cam = camObject->AddComponent<Camera>();
    cam->orthographic = true;
    // The orthographic size is half the visible height, so 10 units fill 2000 pixels.
    cam->orthographicSize = 5; // 200 pixels per unit on a 2000-pixel screen
    GameObject* floor = scene.CreateObject("Floor");
    Canvas* panel = MakeCanvas("Panel");
    panel->renderMode = CanvasRenderMode::WorldSpace;
    panel->target = floor;
    panel->worldOffset = {0, 1, 0};
    panel->gameObject()->AddComponent<RectTransform>()->sizeDelta = {100, 40};
    panel->gameObject()->AddComponent<Image>();

    floor->transform()->position({1, 0, 0});
    UiRect r = UiDrawList::Build().Commands().at(0).rect;
    // The target plus its offset is at (1, 1, 0): 500 + 200 = 700 across and 1000 - 200 = 800
    // down. The rectangle is centred there, hence minus half of 100 and half of 40.
    EXPECT_NEAR(r.x, 700.0f - 50.0f, 1e-2f);
    EXPECT_NEAR(r.y, 800.0f - 20.0f, 1e-2f);
    // Behind the camera it is neither drawn nor hit.
    floor->transform()->position({0, 0, -20});
    // An orthographic projection still gives a screen position for a point behind the camera, so
    // depth has to be checked separately.
    EXPECT_TRUE(UiDrawList::Build().Commands().empty());
    EXPECT_FALSE(EventSystem::Instance().HitAt({500, 1000}).has_value());
}
