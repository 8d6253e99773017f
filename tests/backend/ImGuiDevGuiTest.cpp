#include "GlStage.h"

#include "backend/ui/ImGuiDevGui.h"
#include "platform/input/Input.h"

namespace Engine {
namespace {

class ImGuiDevGuiTest : public GlStageTest {
protected:
    void TearDown() override { Input::Instance().Reset(); }

    // One frame of the 2D layer with the pointer as given; whether the
    // overlay button in the top-left cell (overlay pixels 40..240 x 0..70)
    // reported a press.
    static bool Frame(glm::vec2 pointer, bool down) {
        Input& in = Input::Instance();
        in.BeginFrame();
        if (down) in.PointerDown(pointer);
        else in.PointerUp(pointer);
        bool pressed = false;
        Draw([&](Painter2D& painter) {
            ImGuiDevGui gui(sWindow->DrawableSize(), painter.Fonts());
            pressed = gui.Button({{40.0f, 0.0f}, {200.0f, 70.0f}}, "Commands");
        });
        return pressed;
    }
};

// The cells are laid out on a 1080-pixel-wide screen and scaled to the
// window: a press and release inside the scaled cell is one press, a click
// outside it none.
TEST_F(ImGuiDevGuiTest, AButtonIsPressedWhereItsScaledCellIs) {
    const float scale = static_cast<float>(sWindow->DrawableSize().x) / DevGui::kOverlayWidth;
    const glm::vec2 inside = glm::vec2(140.0f, 35.0f) * scale;
    const glm::vec2 outside = glm::vec2(300.0f, 35.0f) * scale;
    EXPECT_FALSE(Frame(inside, false)); // hover first, as a mouse would
    EXPECT_FALSE(Frame(inside, true));
    EXPECT_TRUE(Frame(inside, false));
    EXPECT_FALSE(Frame(outside, true));
    EXPECT_FALSE(Frame(outside, false));

    Draw([&](Painter2D& painter) {
        ImGuiDevGui gui(sWindow->DrawableSize(), painter.Fonts());
        EXPECT_FLOAT_EQ(gui.ScreenSize().x, DevGui::kOverlayWidth);
        // A camera point (bottom-left origin) lands flipped and scaled.
        const glm::vec2 top = gui.ToOverlay({0.0f, static_cast<float>(sWindow->DrawableSize().y)});
        EXPECT_NEAR(top.y, 0.0f, 1e-3f);
    });
}

} // namespace
} // namespace Engine
