/*
 * Checks when the first command of a UI draw list counts as a flat veil over the whole scene, and
 * that its colour is what comes back. Each case alters one property of a layer that would be
 * taken, so a refusal can be traced to that property alone. Find gets the list and the screen size
 * and returns an empty optional when the head of the list does not qualify.
 */
#include "backend/scene/SceneVeil.h"

#include "platform/ui/UiDrawList.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

// The rectangle is exactly the 540 by 960 screen the tests pass to Find, so the two must change
// together.
UiDrawCmd Layer(glm::vec4 colour = {0.1f, 0.05f, 0.0f, 0.4f}) {
    UiDrawCmd cmd;
    cmd.rect = {0.0f, 0.0f, 540.0f, 960.0f};
    cmd.colour = colour;
    return cmd;
}

TEST(SceneVeilTest, OnlyAFlatLayerOverTheWholeScreenAtTheHeadOfTheList) {
    struct Case {
        const char* what;
        void (*change)(UiDrawCmd&);
        bool taken;
    };
    const Case cases[] = {
        {"a plain full-screen layer", [](UiDrawCmd&) {}, true},
        {"one larger than the screen", [](UiDrawCmd& c) { c.rect = {-10.0f, -10.0f, 600.0f, 1000.0f}; }, true},
        {"an opaque cover", [](UiDrawCmd& c) { c.colour.a = 1.0f; }, true},
        {"one pixel short", [](UiDrawCmd& c) { c.rect.w = 539.0f; }, false},
        {"a picture", [](UiDrawCmd& c) { c.sprite = "Kiln/UI/Mask"; }, false},
        {"a rounded panel", [](UiDrawCmd& c) { c.shape = VectorSprite::RoundRect; }, false},
        {"a pie", [](UiDrawCmd& c) { c.fillMethod = FillMethod::Radial360; c.fillAmount = 0.5f; }, false},
        {"a full pie", [](UiDrawCmd& c) { c.fillMethod = FillMethod::Radial360; }, true},
        {"a text", [](UiDrawCmd& c) { c.kind = UiDrawKind::Text; }, false},
        {"a clip", [](UiDrawCmd& c) { c.kind = UiDrawKind::PushClip; }, false},
        {"invisible", [](UiDrawCmd& c) { c.colour.a = 0.0f; }, false},
        {"NaN alpha", [](UiDrawCmd& c) { c.colour.a = std::nanf(""); }, false},
        {"colour out of range", [](UiDrawCmd& c) { c.colour.r = 1.5f; }, false},
    };
    for (const Case& c : cases) {
        UiDrawCmd cmd = Layer();
        c.change(cmd);
        UiDrawList list;
        list.Add(cmd);
        // This second layer would qualify at the head. In the refused cases it shows that Find
        // does not search on, and its different colour would expose a wrong pick in the others.
        list.Add(Layer({1, 1, 1, 0.5f}));
        const auto veil = SceneVeil::Find(list, {540, 960});
        EXPECT_EQ(veil.has_value(), c.taken) << c.what;
        if (veil && c.taken) {
            EXPECT_EQ(*veil, cmd.colour) << c.what;
        }
    }
    EXPECT_FALSE(SceneVeil::Find(UiDrawList{}, {540, 960}).has_value());
}

TEST(SceneVeilTest, ALayerAfterSomethingElseStaysALayer) {
    UiDrawList list;
    UiDrawCmd dot = Layer({1, 0, 0, 1});
    // Only the 2 by 2 dot comes first, so the full layer behind it must not be lifted out of its
    // drawing order.
    dot.rect = {0.0f, 0.0f, 2.0f, 2.0f};
    list.Add(dot);
    list.Add(Layer());
    EXPECT_FALSE(SceneVeil::Find(list, {540, 960}).has_value());
}

} // namespace
} // namespace Engine
