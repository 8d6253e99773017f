/*
 * Drives a KyButton with hand-made pointer states and fixed frames, and checks its clicks, long
 * presses, double clicks, press scaling and colour states. Process delivers the pointer to the
 * button, and scene.Tick then advances time and lets the button act on it, so a held press needs
 * both in every frame. The fixture's callbacks store the game time of each event, which lets tests
 * check timing as well as counts. Time, the current scene and the event system are shared, so they
 * are reset before and after each test.
 */
#include "framework/ui/KyButton.h"

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/camera/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;
using Tallow::KyButton;

class KyButtonTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;
    // Half of the 1080 by 1920 screen that SetUp configures.
    static constexpr glm::vec2 kCentre{540, 960}; // the button sits mid-screen

    void SetUp() override {
        Time::Reset();
        Scene::SetCurrent(&scene);
        Camera::ScreenSize(1080, 1920);
        EventSystem::Instance().Reset();
        GameObject* canvas = scene.CreateObject("C");
        canvas->AddComponent<Canvas>();
        GameObject* go = scene.CreateObject("btn", canvas);
        go->AddComponent<RectTransform>()->sizeDelta = {300, 120};
        go->AddComponent<Image>();
        btn = go->AddComponent<KyButton>();
        btn->onClick().AddCallable([this] { clicks.push_back(Time::time()); });
        btn->onLongPress().AddCallable([this] { longPresses.push_back(Time::time()); });
        btn->onLongPressTick().AddCallable([this] { ticks.push_back(Time::time()); });
        btn->OnDoubleClick().AddCallable([this] { doubles.push_back(Time::time()); });
    }
    void TearDown() override {
        EventSystem::Instance().Reset();
        scene.Clear();
        Scene::SetCurrent(nullptr);
        Time::Reset();
    }
    // The three flags after the position mean pressed in this frame, held, and released in this
    // frame.
    void Down() { EventSystem::Instance().Process({kCentre, true, true, false}); }
    void Hold() { EventSystem::Instance().Process({kCentre, false, true, false}); }
    void Up() { EventSystem::Instance().Process({kCentre, false, false, true}); }
    // No Tick lies between press and release, so a tap takes no game time.
    void Tap() {
        Down();
        Up();
    }
    // One frame with the pointer still held.
    void HeldFrame(float dt = kDt) {
        Hold();
        scene.Tick(dt);
    }
    float Scale() const { return btn->transform()->localScale().x; }

    Scene scene;
    KyButton* btn = nullptr;
    std::vector<float> clicks, longPresses, ticks, doubles;
};

TEST_F(KyButtonTest, HeldPressBecomesLongPressWithTicksUntilReleased) {
    scene.Tick(kDt);
    const float pressedAt = Time::time();
    Down();
    while (Time::time() < pressedAt + 1.6f) HeldFrame();
    ASSERT_EQ(longPresses.size(), 1u);
    // The first frame whose game time is past 0.6 s after the press.
    EXPECT_GT(longPresses[0], pressedAt + 0.6f);
    // A long press can only fire on a frame, so it may come up to one frame late; 1e-4 allows for
    // float rounding.
    EXPECT_LE(longPresses[0], pressedAt + 0.6f + kDt + 1e-4f);
    ASSERT_FALSE(ticks.empty());
    EXPECT_FLOAT_EQ(ticks[0], longPresses[0]); // same frame
    // Ticks also fall on frames. At 60 frames per second 0.1 s is six frames, and rounding can
    // make it seven, so a gap may exceed 0.1 s by one frame.
    for (size_t i = 1; i < ticks.size(); ++i) {
        const float gap = ticks[i] - ticks[i - 1];
        EXPECT_GE(gap, 0.1f - 1e-4f);
        EXPECT_LT(gap, 0.1f + kDt + 1e-4f);
    }
    // Of the 1.6 s hold about 1 s remains after the long press. Even at seven frames, or 0.117 s,
    // per gap that holds eight gaps, which with the first tick makes nine.
    EXPECT_GE(ticks.size(), 9u); // about one per 0.1 s over the last second
    const size_t held = ticks.size();
    Up();
    for (int i = 0; i < 60; ++i) scene.Tick(kDt);
    EXPECT_EQ(ticks.size(), held);
    // The release cleared the long press before the click came: it clicks too.
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(KyButtonTest, ShortPressClicksWithoutLongPress) {
    Down();
    // 20 frames are 0.33 s, well short of the 0.6 s a long press needs.
    for (int i = 0; i < 20; ++i) HeldFrame();
    Up();
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(longPresses.empty());
    EXPECT_TRUE(ticks.empty());
}

TEST_F(KyButtonTest, NonInteractableButtonRecordsThePressButNeverActs) {
    btn->interactable = false;
    for (int i = 0; i < 5; ++i) scene.Tick(kDt);
    Down();
    EXPECT_TRUE(btn->my_isStartPress);
    EXPECT_FLOAT_EQ(btn->my_curPointDownTime, Time::time());
    // 1.5 s of holding, long enough for a long press and ticks if the button were interactable.
    for (int i = 0; i < 90; ++i) HeldFrame();
    Up();
    EXPECT_TRUE(longPresses.empty());
    EXPECT_TRUE(ticks.empty());
    EXPECT_TRUE(clicks.empty());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    // A canvas group that is not interactable keeps input from it entirely.
    btn->interactable = true;
    btn->gameObject()->parent()->AddComponent<CanvasGroup>()->interactable = false;
    Tap();
    EXPECT_TRUE(clicks.empty());
}

TEST_F(KyButtonTest, DoubleClickModeIgnoresSingleClicks) {
    btn->mEnableDoubleClick = true;
    Tap();
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(doubles.empty());
    for (int i = 0; i < 6; ++i) scene.Tick(kDt); // 0.1 s
    Tap();
    EXPECT_EQ(doubles.size(), 1u);
    for (int i = 0; i < 6; ++i) scene.Tick(kDt);
    Tap(); // a third click in the run is not a double click
    EXPECT_EQ(doubles.size(), 1u);
    // Half a second without a tap ends the run, so the next tap counts as the first of a new pair.
    for (int i = 0; i < 30; ++i) scene.Tick(kDt);
    Tap();
    Time::timeScale(0.0f); // real time decides
    for (int i = 0; i < 6; ++i) scene.Tick(kDt);
    Tap();
    EXPECT_EQ(doubles.size(), 2u);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(KyButtonTest, PressScaleAdvancesByTheFixedStepPerFrame) {
    // A long frame changes nothing: 0.2 s of shrink at 0.02 per frame is 10 frames.
    Down();
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    // Five frames of 0.1 s are 0.5 s of game time, but the scale moves on by only 5 x 0.02 = 0.1
    // s. That is half of the 0.2 s shrink from 1.0 to 0.9, hence 0.95.
    for (int i = 0; i < 5; ++i) HeldFrame(0.1f);
    EXPECT_NEAR(Scale(), 0.95f, 1e-4f);
    for (int i = 0; i < 5; ++i) HeldFrame(0.1f);
    EXPECT_FLOAT_EQ(Scale(), 0.9f);
    Up();
    // The release only starts the way back; the scale first changes on the next Tick.
    EXPECT_FLOAT_EQ(Scale(), 0.9f);
    // 0.15 / 0.02 is 7.5, so the eighth frame is the one that reaches full size.
    for (int i = 0; i < 8; ++i) scene.Tick(kDt); // 0.15 s at 0.02 per frame
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(KyButtonTest, SlidingOffReturnsToFullSizeAndEndsTheLongPress) {
    Down();
    for (int i = 0; i < 10; ++i) HeldFrame();
    // The pointer is still held but now lies outside the button. Leaving ends the press at once,
    // before any Tick, after only 0.17 s of holding.
    EventSystem::Instance().Process({{50, 50}, false, true, false});
    EXPECT_FALSE(btn->my_isStartPress);
    for (int i = 0; i < 60; ++i) scene.Tick(kDt);
    EXPECT_TRUE(longPresses.empty());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EventSystem::Instance().Process({{50, 50}, false, false, true});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(KyButtonTest, DisablingRestoresFullSize) {
    Down();
    for (int i = 0; i < 4; ++i) HeldFrame();
    EXPECT_LT(Scale(), 1.0f);
    // The button is part way through its shrink; full size returns without waiting for a Tick.
    btn->enabled(false);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(KyButtonTest, SubmitPressesAndFlashesThePressedState) {
    LogCapture log;
    // Submit involves no pointer, so no release will end the pressed look; the button has to
    // return to normal by itself.
    btn->OnSubmit();
    EXPECT_TRUE(log.Contains("OnPress"));
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(btn->shownState(), SelectionState::Pressed);
    auto* img = btn->gameObject()->GetComponent<Image>();
    EXPECT_EQ(img->tint(), btn->pressedColor);
    Time::timeScale(0.0f);
    // Seven frames are 0.117 s; six would land right on 0.1 s, where rounding could decide the
    // result.
    for (int i = 0; i < 7; ++i) scene.Tick(kDt); // past the 0.1 s fade, in real time
    EXPECT_EQ(btn->shownState(), SelectionState::Normal);
    EXPECT_EQ(img->tint(), btn->normalColor);
}
