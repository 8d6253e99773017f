#include "app/GameSession.h"
#include "app/Options.h"
#include "backend/game/GameWindow.h"
#include "GameWindowStage.h"
#include "backend/render/FrameImage.h"
#include "backend/scene/SceneRenderer.h"
#include "framework/ui/ConfirmWindow.h"
#include "framework/ui/WindowMgr.h"
#include "platform/camera/Camera.h"
#include "platform/motion/MotionComponents.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/Scene.h"
#include "platform/templates/ObjectTemplate.h"
#include "platform/ui/UiComponents.h"
#include "StagedGame.h"
#include "support/ScreenshotCompare.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace Engine {
namespace {

using KilnTest::BackendOutputDir;
using KilnTest::MatchesBackendReference;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game's own window path (render list, scene renderer, interface draw
// list) on one offscreen window for the suite. No context is a failure: a
// screenshot test that skips would hide a broken renderer.
class GameScreenshotTest : public KilnTest::GameWindowStage<> {};

// The fixture's mesh scene, current and instantiated.
class MeshSceneScreenshotTest : public GameScreenshotTest {
protected:
    void SetUp() override {
        GameScreenshotTest::SetUp();
        if (HasFatalFailure()) return;
        RegisterMotionComponents();
        RenderComponents::Register();
        UiComponents::Register();
        Scene::SetCurrent(&mScene);
        const auto fixture =
            std::filesystem::path(KILN_BACKEND_REFERENCE_DIR).parent_path() / "fixtures/MeshScene.json";
        std::vector<std::string> errors;
        auto tmpl = ObjectTemplate::Parse(ReadFile(fixture), "fixtures/MeshScene.json", &errors);
        ASSERT_TRUE(tmpl) << (errors.empty() ? std::string("no template") : errors.front());
        tmpl->Instantiate(nullptr, &mScene);
    }
    void TearDown() override {
        mScene.Clear();
        Scene::SetCurrent(nullptr);
    }
    FrameImage DrawOneFrame() {
        sWindow->PumpEvents();
        mScene.Tick(1.0f / 60.0f);
        sWindow->Draw(mScene);
        return sWindow->Capture();
    }

    Scene mScene;
};

TEST_F(MeshSceneScreenshotTest, MeshSceneFromATemplateMatchesTheReference) {
    const FrameImage frame = DrawOneFrame();
    ASSERT_NE(Camera::main(), nullptr);
    EXPECT_TRUE(MatchesBackendReference(frame, "mesh_scene"));
}

// The comparison itself must refuse pictures a player would call different.
// These frames are never written over the reference, even when references
// are being regenerated.
TEST_F(MeshSceneScreenshotTest, TheComparisonRefusesAMissingLabelOrSphereAndABlankStage) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"without_label", {"Label"}},
        {"without_sphere", {"Ball"}},
        {"blank_stage", {"Ground", "Crate", "Ball", "Tower", "Label"}},
    };
    KilnTest::ScreenshotOptions options;
    options.updatable = false;
    for (const auto& [name, hidden] : cases) {
        for (const std::string& child : hidden) mScene.Find("MeshScene/" + child)->SetActive(false);
        const std::string actualPath = (BackendOutputDir() / ("mesh_scene_" + name + ".png")).string();
        const auto result = KilnTest::ExpectMatchesReference(
            DrawOneFrame(), actualPath, std::string(KILN_BACKEND_REFERENCE_DIR) + "/mesh_scene.png", options);
        EXPECT_FALSE(result) << name << ": " << result.message();
        EXPECT_TRUE(std::filesystem::exists(KilnTest::DifferencePathFor(actualPath))) << name;
        for (const std::string& child : hidden) mScene.Find("MeshScene/" + child)->SetActive(true);
    }
}

TEST_F(GameScreenshotTest, ConfirmWindowOverTheEmptyGameMatchesTheReference) {
    KilnTest::StagedGame game(*sWindow, "confirm_window");
    std::string error;
    ASSERT_TRUE(game.Start(error)) << error;
    Tallow::ConfirmWindow::Show("Sell the warehouse?", "Every crate in it goes for 12.5K coins.", {});
    // Past the quarter-second opening animation.
    game.Settle(40);
    ASSERT_TRUE(Tallow::WindowMgr::Instance()->IsOpen("ConfirmWindow"));
    EXPECT_TRUE(game.DrawMatchesReference());
}

// A full-screen dimming layer first over the scene is mixed into the scene's
// shading instead of blended over it: the picture must be the one the blend
// gives. The second frame puts a one-pixel dot before the layer, which keeps
// the layer a blended quad; outside the dot both frames must agree.
TEST_F(MeshSceneScreenshotTest, ADimmingLayerTakenIntoTheSceneLooksLikeTheBlendedOne) {
    Scene& scene = mScene;
    // World texts keep the layer blended (they are drawn over the scene).
    scene.Find("MeshScene/Label")->SetActive(false);
    auto* shadow = scene.CreateObject("Shadow")->AddComponent<MeshRenderer>();
    shadow->mesh = MeshKind::Cylinder;
    shadow->color = glm::vec4(0.2f, 0.1f, 0.05f, 0.5f);
    shadow->gameObject()->transform()->localPosition(glm::vec3(0.6f, -0.9f, 0.5f));
    auto ui = ObjectTemplate::Parse(R"({"name": "Dim", "layer": 5, "components": [
        {"type": "Canvas", "fields": {"referenceResolution": [1080, 1920], "matchWidthOrHeight": 0}}],
      "children": [
        {"name": "Dot", "layer": 5, "active": false, "components": [
          {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [2, 2]}},
          {"type": "Image", "fields": {"color": "#FF0000FF"}}]},
        {"name": "Mask", "layer": 5, "components": [
          {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
          {"type": "Image", "fields": {"color": "#1E0A0099"}}]}]})",
                                    "dimming layer");
    ASSERT_TRUE(ui);
    ui->Instantiate(nullptr, &scene);
    sWindow->PumpEvents();
    scene.Tick(1.0f / 60.0f);

    sWindow->Draw(scene);
    EXPECT_GT(sWindow->Renderer().LastQueue().Lighting().veil.a, 0.5f) << "the layer was not taken into the scene";
    const FrameImage folded = sWindow->Capture();
    scene.Find("Dim/Dot")->SetActive(true);
    scene.Tick(1.0f / 60.0f);
    sWindow->Draw(scene);
    EXPECT_EQ(sWindow->Renderer().LastQueue().Lighting().veil.a, 0.0f);
    const FrameImage blended = sWindow->Capture();

    ASSERT_EQ(folded.rgba.size(), blended.rgba.size());
    int worst = 0;
    for (int y = 0; y < folded.height; ++y)
        for (int x = (y < 2 ? 2 : 0); x < folded.width; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(folded.width) + static_cast<size_t>(x)) * 4 +
                                 static_cast<size_t>(c);
                worst = std::max(worst, std::abs(int(folded.rgba[i]) - int(blended.rgba[i])));
            }
    // Eight-bit blending rounds once more than the shader's mix.
    EXPECT_LE(worst, 2);
}

// An opaque layer over the whole screen (the loading screen) hides the
// scene, which is then not drawn at all: the frame must be the layer's
// colour everywhere, and the frame after it, the layer gone, exactly the
// scene's picture from before (nothing the renderer keeps between frames
// may go stale over the skipped one).
TEST_F(MeshSceneScreenshotTest, AnOpaqueLayerOverTheWholeScreenHidesTheSceneAndLeavesTheNextFrameWhole) {
    Scene& scene = mScene;
    scene.Find("MeshScene/Label")->SetActive(false);
    const FrameImage before = DrawOneFrame();
    const FrameImage settled = DrawOneFrame();
    auto ui = ObjectTemplate::Parse(R"({"name": "Cover", "layer": 5, "components": [
        {"type": "Canvas", "fields": {"referenceResolution": [1080, 1920], "matchWidthOrHeight": 0}}],
      "children": [
        {"name": "Fill", "layer": 5, "components": [
          {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
          {"type": "Image", "fields": {"color": "#F8C39CFF"}}]}]})",
                                    "opaque layer");
    ASSERT_TRUE(ui);
    ui->Instantiate(nullptr, &scene);
    const FrameImage covered = DrawOneFrame();
    ASSERT_EQ(covered.rgba.size(), before.rgba.size());
    size_t wrong = 0;
    for (size_t i = 0; i < covered.rgba.size(); i += 4)
        if (covered.rgba[i] != 0xF8 || covered.rgba[i + 1] != 0xC3 || covered.rgba[i + 2] != 0x9C ||
            covered.rgba[i + 3] != 0xFF)
            ++wrong;
    EXPECT_EQ(wrong, 0u) << "pixels that are not the layer's colour";

    scene.Find("Cover")->SetActive(false);
    const FrameImage after = DrawOneFrame();
    EXPECT_TRUE(before.rgba == settled.rgba) << "the scene alone does not draw the same picture twice";
    EXPECT_TRUE(after.rgba == before.rgba) << "the frame after the layer differs from the scene's picture";
}

// Runs the executable offscreen in a directory of its own (save, frame,
// stderr) and loads the fifth frame it wrote; a failed run fails the test.
void ScreenshotOfTheExecutable(const std::string& dirName, const std::string& extraArgs,
                               std::optional<FrameImage>& image) {
    const std::filesystem::path dir = BackendOutputDir() / dirName;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path png = dir / "out.png";
    const std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '") + KILN_EXE + "' " +
                                extraArgs + " --screenshot '" + png.string() + "' --frames 5 --data-dir '" +
                                (dir / "data").string() + "' 2>'" + (dir / "stderr.txt").string() + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << command;
    ASSERT_EQ(WEXITSTATUS(status), 0) << ReadFile(dir / "stderr.txt");
    std::string error;
    image = FrameImage::LoadPng(png.string(), &error);
    ASSERT_TRUE(image) << error;
}

// The executable itself, as a player's machine without a display runs it.
TEST(GameScreenshotProcessTest, KilnWritesFrameFiveAsA540x960Png) {
    std::optional<FrameImage> image;
    ScreenshotOfTheExecutable("kiln-process", "", image);
    if (HasFatalFailure()) return;
    EXPECT_EQ(image->width, 540);
    EXPECT_EQ(image->height, 960);
    // The camera's warm backdrop, not a black or unfinished frame.
    const size_t centre = (static_cast<size_t>(image->height / 2) * static_cast<size_t>(image->width) +
                           static_cast<size_t>(image->width / 2)) * 4;
    const uint8_t r = image->rgba[centre], g = image->rgba[centre + 1], b = image->rgba[centre + 2];
    EXPECT_GT(r, 180);
    EXPECT_GT(r, g);
    EXPECT_GT(g, b);
    // The game quit the way a player's would: its save is on disk.
    EXPECT_TRUE(std::filesystem::exists(BackendOutputDir() / "kiln-process" / "data" / "prefs.sqlite3"));
}

// A wide window keeps the portrait interface whole, scaled to its height:
// the balance bar's coin sits in the top-left corner at three eighths of
// its reference size (matching the width instead would put it off by far).
TEST(GameScreenshotProcessTest, AWideWindowScalesTheInterfaceToItsHeight) {
    std::optional<FrameImage> image;
    ScreenshotOfTheExecutable("kiln-process-wide", "--window 1280x720", image);
    if (HasFatalFailure()) return;
    ASSERT_EQ(image->width, 1280);
    ASSERT_EQ(image->height, 720);
    int gold = 0;
    for (int y = 15; y < 65; ++y)
        for (int x = 20; x < 70; ++x) {
            const size_t i = (static_cast<size_t>(y) * 1280 + static_cast<size_t>(x)) * 4;
            const uint8_t r = image->rgba[i], g = image->rgba[i + 1], b = image->rgba[i + 2];
            gold += r > 210 && g > 140 && g < 225 && b < 110;
        }
    EXPECT_GT(gold, 300) << "no coin in the top-left corner of the wide frame";
}

} // namespace
} // namespace Engine
