/*
 * Checks where rectangles land on a 1000 x 2000 screen, with y growing upwards and a rect's x and
 * y at its bottom-left corner. The tests build small trees under a canvas and compare the results
 * with hand-worked numbers. Anchors, pivots and scales take effect as soon as a rect is queried,
 * while a layout group's tests call Apply first, since that is what places the children.
 */
#include "UiTestSupport.h"

#include "platform/ui/LayoutGroup.h"

using namespace Engine;

namespace {

void ExpectRect(const UiRect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.w, w, 1e-3f);
    EXPECT_NEAR(r.h, h, 1e-3f);
}

} // namespace

class RectLayoutTest : public UiTest::UiFixture {};

// A 400 x 200 parent at screen (300, 900); each row places a child in it.
TEST_F(RectLayoutTest, AnchorsPivotsAndPositionsPlaceTheChild) {
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, pos;
        UiRect expected;
    };
    // The parent spans x 300 to 700 and y 900 to 1100. In the top-left row the anchor is (300,
    // 1100), the position moves the pivot to (310, 1080), and a pivot at the child's top puts its
    // bottom at 1080 - 50 = 1030. With stretched anchors sizeDelta is added to the anchored span:
    // 400 - 20 = 380 wide and 200 - 40 = 160 high.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {450, 975, 100, 50}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -20}, {310, 1030, 100, 50}},
        {"bottom-right, pivot bottom-right", {1, 0}, {1, 0}, {1, 0}, {100, 50}, {0, 0}, {600, 900, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {310, 920, 380, 160}},
        {"stretched across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, -5}, {300, 1065, 400, 30}},
        {"pivot offset moves by position", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}, {-50, 20}, {450, 1020, 10, 10}},
    };
    Canvas* canvas = MakeCanvas("C");
    RectTransform* parent = MakeRect("P", canvas->gameObject(), {400, 200}, {300, 900}, {0, 0}, {0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* child = MakeRect(c.what, parent->gameObject(), c.sizeDelta, c.pos);
        child->anchorMin = c.anchorMin;
        child->anchorMax = c.anchorMax;
        child->pivot = c.pivot;
        ExpectRect(child->ScreenRect(), c.expected.x, c.expected.y, c.expected.w, c.expected.h);
    }
}

TEST_F(RectLayoutTest, ScaleShrinksAboutThePivotAndCarriesToChildren) {
    Canvas* canvas = MakeCanvas("C");
    RectTransform* panel = MakeRect("Panel", canvas->gameObject(), {200, 100}, {0, 0});
    panel->transform()->localScale({0.5f, 0.5f, 1.0f});
    RectTransform* child = MakeRect("Child", panel->gameObject(), {40, 40}, {100, 0}, {0.5f, 0.5f});
    // The panel halves about its centre pivot at (500, 1000), which puts its corner at (450, 975).
    ExpectRect(panel->ScreenRect(), 450, 975, 100, 50);
    // 100 units right of the panel's centre is 50 pixels at half scale.
    ExpectRect(child->ScreenRect(), 540, 990, 20, 20);
}

TEST_F(RectLayoutTest, ReferenceResolutionScalesTheCanvas) {
    Canvas* canvas = MakeCanvas("C");
    canvas->referenceResolution = {500, 1000}; // the 1000 x 2000 screen is twice that
    RectTransform* box = MakeRect("Box", canvas->gameObject(), {100, 100}, {0, 0}, {0, 0}, {0, 0});
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
    ExpectRect(box->ScreenRect(), 0, 0, 200, 200);
    // The canvas keeps its transform on the screen centre at its scale, so a
    // centred element's world position is its screen pixel.
    RectTransform* mid = MakeRect("Mid", canvas->gameObject(), {10, 10}, {25, -50});
    // A frame runs before the world position is read. The expected pixel is 500 + 2 * 25 = 550 and
    // 1000 - 2 * 50 = 900.
    Frame();
    EXPECT_NEAR(mid->transform()->position().x, 550.0f, 1e-3f);
    EXPECT_NEAR(mid->transform()->position().y, 900.0f, 1e-3f);
}

TEST_F(RectLayoutTest, VerticalLayoutStacksActiveChildrenAndFits) {
    Canvas* canvas = MakeCanvas("C");
    RectTransform* list = MakeRect("List", canvas->gameObject(), {300, 10}, {0, 0}, {0, 1}, {0, 1});
    auto* layout = list->gameObject()->AddComponent<LayoutGroup>();
    layout->direction = LayoutDirection::Vertical;
    layout->spacing = 10;
    layout->padding = {5, 5, 20, 30};
    layout->childAlignment = TextAnchor::UpperCenter;
    layout->fitToChildren = true;
    RectTransform* a = MakeRect("A", list->gameObject(), {100, 40});
    RectTransform* hidden = MakeRect("Hidden", list->gameObject(), {100, 500});
    // Were this child counted, its 500 units would add to the fitted height.
    hidden->gameObject()->SetActive(false);
    RectTransform* b = MakeRect("B", list->gameObject(), {200, 60});
    layout->Apply();
    // Fitted: 20 + 40 + 10 + 60 + 30 high, widest child plus padding wide.
    ExpectRect(list->ScreenRect(), 0, 2000 - 160, 210, 160);
    // A is centred in the 200-wide space inside the padding: 5 + (200 - 100) / 2 = 55. Its bottom
    // is at 2000 - 20 - 40, and B starts 10 below that.
    ExpectRect(a->ScreenRect(), 55, 2000 - 60, 100, 40);
    ExpectRect(b->ScreenRect(), 5, 2000 - 130, 200, 60);
}

TEST_F(RectLayoutTest, HorizontalLayoutAlignsToTheRightAndMiddle) {
    Canvas* canvas = MakeCanvas("C");
    RectTransform* row = MakeRect("Row", canvas->gameObject(), {500, 100}, {0, 0}, {0, 0}, {0, 0});
    auto* layout = row->gameObject()->AddComponent<LayoutGroup>();
    layout->direction = LayoutDirection::Horizontal;
    layout->spacing = 20;
    layout->childAlignment = TextAnchor::MiddleRight;
    RectTransform* a = MakeRect("A", row->gameObject(), {100, 40});
    RectTransform* b = MakeRect("B", row->gameObject(), {80, 100});
    layout->Apply();
    // The row keeps its width of 500 and the pair ends at the right edge: B starts at 500 - 80 =
    // 420, A at 420 - 20 - 100 = 300. A is centred in the height at (100 - 40) / 2 = 30.
    ExpectRect(b->ScreenRect(), 420, 0, 80, 100);
    ExpectRect(a->ScreenRect(), 300, 30, 100, 40);
}
