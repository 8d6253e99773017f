#include "UiTestSupport.h"

#include "platform/ui/Button.h"
#include "platform/ui/RecycleList.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <map>
#include <string>

using namespace Engine;

class ScrollListTest : public UiTest::UiFixture {
protected:
    // A 400 x 300 list centred on the screen (top edge at y 1150 in
    // interface space), rows 100 high, with a button on every row.
    void SetUp() override {
        UiFixture::SetUp();
        Canvas* canvas = MakeCanvas("C");
        RectTransform* view = MakeRect("List", canvas->gameObject(), {400, 300});
        view->gameObject()->AddComponent<Image>()->color = {0, 0, 0, 0.2f};
        view->gameObject()->AddComponent<RectMask>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        RectTransform* content = MakeRect("Content", view->gameObject(), {0, 0});
        scroll->content = content;
        GameObject* row = MakeRect("Row", content->gameObject(), {0, 100})->gameObject();
        row->AddComponent<Image>();
        row->AddComponent<Button>();
        MakeRect("Label", row, {300, 80})->gameObject()->AddComponent<Text>();
        row->SetActive(false);
        list = view->gameObject()->AddComponent<RecycleList>();
        list->rowTemplate = row;
        list->itemSize = 100;
        list->onBindRow = [this](int index, GameObject* r) {
            ++binds[index];
            r->Find("Label")->GetComponent<Text>()->text = "Item " + std::to_string(index);
        };
    }
    int ActiveRows() const {
        int n = 0;
        for (GameObject* r : list->Rows()) n += r->activeSelf() ? 1 : 0;
        return n;
    }
    GameObject* RowShowing(int index) const {
        for (GameObject* r : list->Rows())
            if (r->activeSelf() && list->IndexOf(r) == index) return r;
        return nullptr;
    }

    ScrollRect* scroll = nullptr;
    RecycleList* list = nullptr;
    std::map<int, int> binds;
};

TEST_F(ScrollListTest, OnlyRowsInViewExistAndScrolledOutRowsAreReused) {
    list->SetItemCount(50);
    // Rows 0..3 cover the 300-pixel view (the fourth is partly in view).
    EXPECT_EQ(list->Rows().size(), 4u);
    EXPECT_EQ(binds, (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));

    GameObject* first = RowShowing(0);
    scroll->ScrollBy({0, 150});
    list->UpdateRows();
    // Item 0 went out of view; its row now shows item 4, and only that was bound.
    EXPECT_EQ(list->IndexOf(first), 4);
    EXPECT_EQ(binds[4], 1);
    EXPECT_EQ(binds[1], 1);
    EXPECT_EQ(list->Rows().size(), 4u);
    // Item 1 starts 100 units down the content, which moved up 150.
    EXPECT_NEAR(RowShowing(1)->GetComponent<RectTransform>()->ScreenRect().yMax(), 1150.0f + 50.0f, 1e-3f);
    EXPECT_EQ(RowShowing(4)->Find("Label")->GetComponent<Text>()->text, "Item 4");

    // At the far end the content stops with its bottom on the view's bottom.
    list->ScrollTo(49);
    EXPECT_NEAR(scroll->content->ScreenRect().y, 850.0f, 1e-3f);
    EXPECT_EQ(list->FirstVisible(), 47);
    EXPECT_EQ(list->Rows().size(), 4u);
    EXPECT_NE(RowShowing(49), nullptr);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollListTest, ShrinkingTheListKeepsContentInBoundsAndHidesSpareRows) {
    list->SetItemCount(50);
    list->ScrollTo(40);
    list->SetItemCount(2);
    EXPECT_EQ(list->FirstVisible(), 0);
    EXPECT_EQ(ActiveRows(), 2);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    list->SetItemCount(0);
    EXPECT_EQ(ActiveRows(), 0);
}

TEST_F(ScrollListTest, DraggingScrollsWithInertiaAndCancelsTheRowClick) {
    list->SetItemCount(50);
    int clicks = 0;
    for (GameObject* r : list->Rows()) r->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    EventSystem& es = EventSystem::Instance();
    glm::vec2 p{500, 900}; // top-left pixels, inside the first row
    es.Process({p, true, true, false});
    for (int i = 0; i < 10; ++i) {
        p.y -= 12.0f; // upwards on the screen: the content follows
        Frame();
        es.Process({p, false, true, false});
    }
    EXPECT_TRUE(scroll->IsDragging());
    const float dragged = scroll->content->anchoredPosition().y;
    EXPECT_NEAR(dragged, 120.0f, 1e-3f);
    es.Process({p, false, false, true});
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(scroll->velocity().y, 0.0f);
    Frames(300); // 5 s: 0.135 of the speed is left after each second
    EXPECT_GT(scroll->content->anchoredPosition().y, dragged); // coasted on
    EXPECT_EQ(scroll->velocity(), glm::vec2(0.0f));           // and came to rest
    EXPECT_GE(list->FirstVisible(), 1);

    // A still tap on a row is a click.
    TapAt({500, 1000});
    EXPECT_EQ(clicks, 1);
}
