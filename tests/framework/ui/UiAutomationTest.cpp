/*
 * Sends text commands through the command registry and checks both the reply line and what
 * happened to a real button. UiAutomation registers its commands once the window fixture has built
 * the interface, and Install hands it callbacks for running frames, which the held gestures depend
 * on. Commands find objects by path and act through pointer input, so covered or inactive objects
 * are refused as they would be for a player. Replies start with "ok" or "error", and the tests
 * compare them whole.
 */
#include "WindowTestSupport.h"

#include "framework/ui/KyButton.h"
#include "framework/ui/UiAutomation.h"
#include "platform/automation/CommandRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace WindowTest;

class UiAutomationTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Tallow::UiAutomation::Register();
        // The first callback runs a number of frames, the second tells how many seconds one frame
        // lasts. Gestures given in seconds need both.
        Tallow::UiAutomation::Install({[this](int n) { Frames(n); }, [] { return static_cast<double>(kDt); }});
        Engine::GameObject* go = scene.CreateObject("btnGo", root->normalCanvas->gameObject());
        go->AddComponent<Engine::RectTransform>()->sizeDelta = {300, 120};
        go->AddComponent<Engine::Image>();
        btn = go->AddComponent<Tallow::KyButton>();
        btn->onClick().AddCallable([this] { ++clicks; });
        btn->onLongPress().AddCallable([this] { ++longPresses; });
        Engine::GameObject* label = scene.CreateObject("txt", go);
        label->AddComponent<Engine::RectTransform>();
        label->AddComponent<Engine::Text>()->text = "<color=#FF0000>Go</color>!";
    }
    void TearDown() override {
        // The installed callback captures this fixture, so it is replaced with an empty runner
        // before the fixture goes away.
        Tallow::UiAutomation::Install({});
        // The registry is shared by the whole process. Names are removed both as commands and as
        // values, because some, such as text and window, also answer to "get".
        for (const char* c : {"click", "press", "release", "longpress", "tap", "drag", "text", "visible", "window"}) {
            reg.RemoveCommand(c);
            reg.RemoveValue(c);
        }
        WindowFixture::TearDown();
    }
    std::string Run(const std::string& line) { return reg.Execute(line)->Line(); }

    Engine::CommandRegistry& reg = Engine::CommandRegistry::Instance();
    Tallow::KyButton* btn = nullptr;
    int clicks = 0;
    int longPresses = 0;
};

TEST_F(UiAutomationTest, ActsOnTheInterfaceByPathAsAPlayerWould) {
    EXPECT_EQ(Run("click UIRootTwoD/normalCanvas/btnGo"), "ok UIRootTwoD/normalCanvas/btnGo");
    // The bare name finds the same object as the full path above, so the button has two clicks
    // after both.
    EXPECT_EQ(Run("click btnGo"), "ok btnGo");
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Run("text btnGo/txt"), "ok Go!");
    // Asked of the button, the command returns the text of its child label. The colour tags are
    // left out of the reply in both forms.
    EXPECT_EQ(Run("get text btnGo"), "ok Go!");
    EXPECT_EQ(Run("visible btnGo"), "ok true");
    EXPECT_EQ(Run("click nowhere/at/all"), "error no object nowhere/at/all");
    EXPECT_EQ(Run("text nowhere"), "error no object nowhere");

    // Covered by a full-screen blocker on a higher layer: not clickable.
    Engine::GameObject* blocker = scene.CreateObject("blocker", root->systemCanvas->gameObject());
    blocker->AddComponent<Engine::RectTransform>()->Stretch();
    // Fully transparent, yet it still takes the pointer: an image blocks by its area, not by its
    // visible colour.
    blocker->AddComponent<Engine::Image>()->color = {0, 0, 0, 0};
    EXPECT_EQ(Run("click btnGo"), "error btnGo is covered by UIRootTwoD/systemCanvas/blocker");
    // Unlike click, tap takes a screen position and reports whatever it hits, so landing on the
    // blocker is a success and the button's count stays at 2.
    EXPECT_EQ(Run("tap 540 960"), "ok UIRootTwoD/systemCanvas/blocker");
    EXPECT_EQ(clicks, 2);
    blocker->SetActive(false);
    EXPECT_EQ(Run("tap 540 960"), "ok UIRootTwoD/normalCanvas/btnGo");
    EXPECT_EQ(clicks, 3);

    btn->gameObject()->SetActive(false);
    EXPECT_EQ(Run("visible btnGo"), "ok false");
    EXPECT_EQ(Run("click btnGo"), "error btnGo is not active");
}

TEST_F(UiAutomationTest, HeldCommandsRunTheFramesTheyNeed) {
    // 0.8 s is past the button's long press time and 0.3 s is not, so only the first of the two
    // raises the count. The command releases the pointer itself before it returns.
    EXPECT_EQ(Run("longpress btnGo 0.8"), "ok btnGo");
    EXPECT_EQ(longPresses, 1);
    EXPECT_FALSE(Engine::EventSystem::Instance().IsPointerDown());
    EXPECT_EQ(Run("longpress btnGo 0.3"), "ok btnGo");
    EXPECT_EQ(longPresses, 1);

    EXPECT_EQ(Run("press btnGo"), "ok btnGo");
    EXPECT_EQ(Run("press btnGo"), "error the pointer is already held");
    // The backend's idle pointer cannot release an injected press.
    Engine::EventSystem::Instance().Process({{0, 0}, false, false, false});
    // The press has to survive the idle pointer state above, or the count would stay at 1.
    Frames(50);
    EXPECT_EQ(longPresses, 2);
    EXPECT_EQ(Run("release btnGo"), "ok btnGo");
    EXPECT_EQ(Run("release"), "error nothing is pressed");

    EXPECT_EQ(Run("longpress btnGo soon"), "error SECONDS must be a number from 0 to 60: soon");
    // A gesture has a bound: a huge one would hang the script (or, past the
    // int range of frames, end after one frame).
    EXPECT_EQ(Run("drag 0 0 0 0 2147483647"), "error SECONDS must be a number from 0 to 60: 2147483647");
    // 1e7 is read as a number and refused for its range; the reply names the argument and repeats
    // its text.
    EXPECT_EQ(Run("drag 0 0 1e7 0 1"), "error X2 must be a number from -100000 to 100000: 1e7");
    EXPECT_EQ(Run("drag 1 2 3"), "error usage: drag X1 Y1 X2 Y2 SECONDS");
    EXPECT_EQ(Run("drag 540 960 540 500 0.2"), "ok");
    // The three clicks come from the 0.8 s press, the 0.3 s press and the separate press and
    // release.
    EXPECT_EQ(clicks, 3); // each long press clicked on release; the drag moved off first
}

TEST_F(UiAutomationTest, WindowStateAndMissingRunner) {
    mgr()->RegUIPath("Kiln/UI");
    EXPECT_EQ(Run("window ConfirmWindow"), "ok closed");
    mgr()->OpenWindow("ConfirmWindow");
    EXPECT_EQ(Run("window ConfirmWindow"), "ok open");
    EXPECT_EQ(Run("get window ConfirmWindow"), "ok open");
    // With an empty runner a gesture that needs frames reports an error instead of pressing and
    // staying held.
    Tallow::UiAutomation::Install({});
    EXPECT_EQ(Run("longpress btnGo 1"), "error frames cannot be run here");
}
