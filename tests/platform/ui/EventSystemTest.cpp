/*
 * Drives the EventSystem with taps, raw pointer frames and object paths, and checks which object
 * hears about them. Most tests place Probe components on images; each Probe writes its events to
 * the fixture's journal, and a test reads and empties the journal with Take or TakePresses. Other
 * tests count the clicks of real Buttons. What lies on top is decided by canvas sort order first
 * and then by the hierarchy, and an object that takes the hit can stop the press without handling
 * it.
 */
#include "UiTestSupport.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Notes every pointer event it gets as "<object>:<event>".
class Probe : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler,
              public IPointerExitHandler {
public:
    // The journal belongs to the fixture and is shared by its probes, so the order of entries
    // across objects is kept too.
    explicit Probe(std::vector<std::string>* j) : journal(j) {}
    std::vector<std::string>* journal;
    int lastClickCount = 0;
    void OnPointerDown(PointerEventData&) override { journal->push_back(name() + ":down"); }
    void OnPointerUp(PointerEventData&) override { journal->push_back(name() + ":up"); }
    void OnPointerExit(PointerEventData&) override { journal->push_back(name() + ":exit"); }
    void OnPointerClick(PointerEventData& e) override {
        // Copied here because the event data is only lent to the handler for the call.
        lastClickCount = e.clickCount;
        journal->push_back(name() + ":click");
    }
};

} // namespace

class EventSystemTest : public UiTest::UiFixture {
protected:
    // A 200 x 100 probe button centred at a top-left screen point.
    Probe* MakeProbe(const std::string& name, GameObject* parent, glm::vec2 topLeftCentre,
                     glm::vec2 size = {200, 100}) {
        Image* img = MakeImage(name, parent, size);
        RectTransform* rt = img->gameObject()->GetComponent<RectTransform>();
        // Anchored to the parent's top-left corner. Anchored positions count upwards, so the
        // distance down from the top has to be negated.
        rt->anchorMin = rt->anchorMax = {0, 1};
        rt->anchoredPosition({topLeftCentre.x, -topLeftCentre.y});
        return img->gameObject()->AddComponent<Probe>(&journal);
    }
    // Empties the journal as well, so the next check sees only what happened after this call.
    std::vector<std::string> Take() {
        auto out = journal;
        journal.clear();
        return out;
    }
    // Without the exits that hover changes bring.
    std::vector<std::string> TakePresses() {
        // A tap that lands somewhere new also ends the hover on the previous object. That exit
        // depends on the tap before, so tests that only care about presses drop it.
        auto out = Take();
        std::erase_if(out, [](const std::string& s) { return s.ends_with(":exit"); });
        return out;
    }
    std::vector<std::string> journal;
    EventSystem& es = EventSystem::Instance();
};

TEST_F(EventSystemTest, TopmostTargetTakesThePressAcrossCanvasesAndChildren) {
    Canvas* low = MakeCanvas("Low", 0);
    Canvas* high = MakeCanvas("High", 5);
    MakeProbe("lowBtn", low->gameObject(), {500, 500});
    Probe* parent = MakeProbe("parent", high->gameObject(), {500, 500});
    // Positions are relative to the parent: (100, 50) is the middle of its 200 x 100 box, which
    // puts the child at (500, 500) on screen.
    MakeProbe("child", parent->gameObject(), {100, 50}, {100, 50}); // centred on its parent
    // A canvas created later but sorted lower stays underneath.
    Canvas* lower = MakeCanvas("Lower", -1);
    MakeProbe("lowerBtn", lower->gameObject(), {500, 500});

    TapAt({500, 500});
    EXPECT_EQ(Take(), (std::vector<std::string>{"child:down", "child:up", "child:click"}));
    // Off the child but on its parent.
    TapAt({420, 500});
    EXPECT_EQ(TakePresses(), (std::vector<std::string>{"parent:down", "parent:up", "parent:click"}));
}

TEST_F(EventSystemTest, BlockingRulesOfCanvasGroupsAndBlockers) {
    Canvas* canvas = MakeCanvas("C");
    MakeProbe("btn", canvas->gameObject(), {500, 500});
    // A group that lets the pointer through: the button still gets it.
    Image* glass = MakeImage("Glass", canvas->gameObject(), {1000, 2000});
    auto* glassGroup = glass->gameObject()->AddComponent<CanvasGroup>();
    // Glass comes after btn in the hierarchy and covers the screen, so it would take the tap if
    // its group still blocked.
    glassGroup->blocksRaycasts = false;
    TapAt({500, 500});
    EXPECT_EQ(Take(), (std::vector<std::string>{"btn:down", "btn:up", "btn:click"}));

    // A non-interactable group covering it: nothing reaches anyone.
    glassGroup->blocksRaycasts = true;
    glassGroup->interactable = false;
    // This probe sits in the covering group, right over btn. With interactable off it hears
    // nothing itself, yet the group still keeps the tap from btn below.
    MakeProbe("glassBtn", glass->gameObject(), {500, 500});
    TapAt({500, 500});
    EXPECT_TRUE(TakePresses().empty());

    // A plain full-screen image swallows the tap.
    glass->gameObject()->SetActive(false);
    // The image has no handler at all; being hit is enough to end the search, and the tap does not
    // fall through to btn.
    MakeImage("Blocker", canvas->gameObject(), {1000, 2000});
    TapAt({500, 500});
    EXPECT_TRUE(TakePresses().empty());
}

TEST_F(EventSystemTest, TextsDoNotStealClicksUnlessAsked) {
    Canvas* canvas = MakeCanvas("C");
    Probe* btn = MakeProbe("btn", canvas->gameObject(), {500, 500});
    auto* label = MakeRect("label", canvas->gameObject(), {1000, 2000})->gameObject()->AddComponent<Text>();
    label->text = "over everything";
    // The label is a later sibling and lies over the button, but a Text does not take part in hits
    // until raycastTarget is set.
    TapAt({500, 500});
    EXPECT_EQ(Take().back(), "btn:click");
    label->raycastTarget = true;
    TapAt({500, 500});
    EXPECT_TRUE(TakePresses().empty());
    EXPECT_EQ(EventSystem::Instance().HitAt({500, 500})->object, label->gameObject());
    EXPECT_NE(EventSystem::Instance().HitAt({500, 500})->object, btn->gameObject());
}

TEST_F(EventSystemTest, SlidingOffAHeldControlLeavesItAndGivesNoClick) {
    Canvas* canvas = MakeCanvas("C");
    MakeProbe("btn", canvas->gameObject(), {500, 500});
    // The three flags after the position are pressed this frame, held, and released this frame;
    // the three calls make up one press, drag and release.
    es.Process({{500, 500}, true, true, false});
    es.Process({{900, 1500}, false, true, false});
    es.Process({{900, 1500}, false, false, true});
    // The release still goes to the object that took the press, even though the pointer is
    // elsewhere. The click is missing because it needs press and release on the same object.
    EXPECT_EQ(Take(), (std::vector<std::string>{"btn:down", "btn:exit", "btn:up"}));
}

TEST_F(EventSystemTest, ClickCountsWithinTheDoubleClickTimeOfRealTime) {
    Canvas* canvas = MakeCanvas("C");
    Probe* btn = MakeProbe("btn", canvas->gameObject(), {500, 500});
    Time::timeScale(0.0f); // game time stands still; real time counts
    TapAt({500, 500});
    EXPECT_EQ(btn->lastClickCount, 1);
    Frames(10); // 0.17 s
    TapAt({500, 500});
    EXPECT_EQ(btn->lastClickCount, 2);
    Frames(10);
    TapAt({500, 500});
    // The first tap is now at least 20 frames back, a gap that is too long below. The count still
    // grows, so the time is measured from the previous click and not from the first.
    EXPECT_EQ(btn->lastClickCount, 3);
    Frames(20); // 0.33 s: too late
    TapAt({500, 500});
    EXPECT_EQ(btn->lastClickCount, 1);
}

TEST_F(EventSystemTest, ClickPathRefusesWhatAPlayerCouldNotTouch) {
    Canvas* low = MakeCanvas("Low", 0);
    Canvas* high = MakeCanvas("High", 1);
    auto* btn = MakeImage("btn", low->gameObject(), {200, 100})->gameObject()->AddComponent<Button>();
    int clicks = 0;
    btn->onClick.AddListener([&] { ++clicks; });
    auto* label = MakeRect("label", btn->gameObject(), {100, 40})->gameObject()->AddComponent<Text>();
    label->text = "OK";

    EXPECT_TRUE(es.ClickPath("Low/btn").ok);
    // Acting on the label reaches the button it sits on, as a finger would.
    EXPECT_TRUE(es.ClickPath("btn/label").ok);
    EXPECT_EQ(clicks, 2);

    // High sorts above Low, and the 400 x 400 image hides the whole button.
    GameObject* cover = MakeImage("cover", high->gameObject(), {400, 400})->gameObject();
    // A refused path click changes nothing: the result carries the reason, with the full path of
    // the covering object, and the click count stays at 2.
    UiPathResult r = es.ClickPath("Low/btn");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "Low/btn is covered by High/cover");
    EXPECT_EQ(clicks, 2);

    cover->SetActive(false);
    // The cover is already off, so the reason now has to be the button itself. An inactive object
    // is still found and gets a different message from one that does not exist.
    btn->gameObject()->SetActive(false);
    EXPECT_EQ(es.ClickPath("Low/btn").error, "Low/btn is not active");
    EXPECT_EQ(es.ClickPath("Low/nothing").error, "no object Low/nothing");
}

TEST_F(EventSystemTest, NonInteractableButtonIgnoresClicks) {
    Canvas* canvas = MakeCanvas("C");
    auto* btn = MakeImage("btn", canvas->gameObject(), {200, 100})->gameObject()->AddComponent<Button>();
    int clicks = 0;
    btn->onClick.AddListener([&] { ++clicks; });
    btn->interactable = false;
    // ok tells only that the click could be delivered, so the click count is what shows whether
    // the button acted on it.
    EXPECT_TRUE(es.ClickPath("C/btn").ok); // reachable, but the button says no
    EXPECT_EQ(clicks, 0);
    btn->interactable = true;
    EXPECT_TRUE(es.ClickPath("C/btn").ok);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DestroyedPressTargetIsForgotten) {
    Canvas* canvas = MakeCanvas("C");
    Probe* btn = MakeProbe("btn", canvas->gameObject(), {500, 500});
    es.Process({{500, 500}, true, true, false});
    // Destroy only marks the object, so the press target is still there until the frame ends.
    Engine::Destroy(btn->gameObject());
    Frame(); // freed at the frame end
    // A pointer kept here would refer to freed memory when the release arrives. With the press
    // forgotten, that release brings neither an up nor a click.
    EXPECT_EQ(es.pressed(), nullptr);
    es.Process({{500, 500}, false, false, true});
    EXPECT_EQ(Take(), (std::vector<std::string>{"btn:down"}));
}
