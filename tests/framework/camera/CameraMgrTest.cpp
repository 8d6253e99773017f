/*
 * Drives the camera controller through simulated frames and checks where the follow point and the
 * cameras end up. MakeRig builds a small rig in the scene and calls Init; Frame then feeds one
 * pointer event, ticks the scene and runs LogicUpdate. Drags, wheel steps and position calls move
 * the follow point, and the scene camera trails behind it at a distance that the zoom scales.
 * Pointer state and screen size are shared by the whole process, so the fixture resets the first
 * and the tests that change the second put it back to 1080 x 1920.
 */
#include "../ui/WindowTestSupport.h"
#include "support/GlmExpect.h"
#include "framework/camera/CameraMath.h"
#include "framework/camera/CameraMgr.h"
#include "framework/util/Util.h"
#include "platform/Log.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/scene/Transform.h"

#include <cmath>

using Tallow::CameraMgr;
using Tallow::CtrlMode;

namespace {

// A rig as the game authors it: the controller on the rig, the two cameras,
// and the follow point under a stack parent whose local X is the drag axis.
class CameraMgrTest : public WindowTest::WindowFixture {
protected:
    // Pointer positions are pixels on this portrait screen. A drag over the full width is worth 10
    // units, so tests derive their distances from kW, even for vertical drags.
    static constexpr float kW = 1080.0f;
    static constexpr float kH = 1920.0f;

    // Input is a singleton: a press still held at the end of one test would turn into a drag in
    // the next, so it is reset on both sides.
    void SetUp() override {
        WindowFixture::SetUp();
        Engine::Input::Instance().Reset();
    }
    void TearDown() override {
        Engine::Input::Instance().Reset();
        WindowFixture::TearDown();
    }

    // Init comes last because it reads the fields set before it: it places the camera at
    // mCameraDis behind the follow point and hands the view size to both cameras. The orthographic
    // flag has to be set on the controller and on the camera alike.
    CameraMgr* MakeRig(CtrlMode mode, bool orthographic = false) {
        Engine::GameObject* rig = scene.CreateObject("CameraRig");
        Engine::GameObject* stack = scene.CreateObject("Stack", rig);
        Engine::GameObject* follow = scene.CreateObject("Follow", stack);
        mCamera = scene.CreateObject("SceneCamera", rig)->AddComponent<Engine::Camera>();
        mUiCamera = scene.CreateObject("SceneUICamera", rig)->AddComponent<Engine::Camera>();
        CameraMgr* mgr = rig->AddComponent<CameraMgr>();
        mgr->mCtrlMode = mode;
        mgr->mCamera = mCamera;
        mgr->mSceneUICamera = mUiCamera;
        mgr->mCameraFollow = follow->transform();
        mgr->mOrthographic = orthographic;
        mCamera->orthographic = orthographic;
        mgr->mOrthographicSize = 19.0f;
        mgr->mFieldOfView = 60.0f;
        mgr->mCameraDis = 50.0f;
        mgr->mCameraEuler = {20.0f, 0.0f, 0.0f};
        mgr->SetCameraMoveRangeX(-43.0f, 37.0f);
        mgr->Init();
        mFollow = follow->transform();
        return mgr;
    }

    // One frame as the launcher runs it: fresh input edges, the pointer
    // events of the frame, the scene's tick, then the controller.
    enum class Ptr { None, Down, Move, Up };
    // LogicUpdate takes no time argument, so the frame time reaches the controller only through
    // scene.Tick, which must run first. One call carries at most one pointer event, so a drag
    // takes a Down frame and a Move frame. A dt of 0 plays a paused frame.
    void Frame(CameraMgr* mgr, Ptr what = Ptr::None, glm::vec2 at = {}, float dt = kDt) {
        Engine::Input& input = Engine::Input::Instance();
        input.BeginFrame();
        if (what == Ptr::Down) input.PointerDown(at);
        if (what == Ptr::Move) input.PointerMove(at);
        if (what == Ptr::Up) input.PointerUp(at);
        scene.Tick(dt);
        mgr->LogicUpdate();
    }

    // These are null until MakeRig sets them. A test that clears the scene has to call MakeRig
    // again before it uses them.
    Engine::Camera* mCamera = nullptr;
    Engine::Camera* mUiCamera = nullptr;
    Engine::Transform* mFollow = nullptr;
};

TEST_F(CameraMgrTest, InitPlacesTheCameraBehindTheFollowPointAndLogsTheRatio) {
    // Init logs from inside MakeRig, so the capture has to be in place before the rig is built.
    Engine::LogCapture log;
    CameraMgr* mgr = MakeRig(CtrlMode::X);
    EXPECT_TRUE(log.Contains("CameraMgr init ratio 1.777778 1920/1080"));
    ExpectNear(mCamera->transform()->position(), mFollow->position() - mCamera->transform()->forward() * 50.0f);
    EXPECT_FLOAT_EQ(mgr->mCameraBornDis, 50.0f);
    EXPECT_FLOAT_EQ(mUiCamera->fieldOfView, 60.0f);
    // No picture: the scene camera clears to the background colour.
    EXPECT_EQ(mCamera->backgroundColor, glm::vec4(1.0f, 0.8f, 0.4f, 1.0f));
}

TEST_F(CameraMgrTest, HalfAScreenDragMovesFiveUnitsAlongFlatRightThenClamps) {
    struct Case {
        float maxX;
        float expectedX;
    };
    for (const Case c : {Case{37.0f, 5.0f}, Case{3.0f, 3.0f}}) {
        SCOPED_TRACE(c.maxX);
        // The pointer is still down after the first case, so both the scene and the input start
        // afresh.
        scene.Clear();
        Engine::Input::Instance().Reset();
        CameraMgr* mgr = MakeRig(CtrlMode::X);
        mgr->SetCameraMoveRangeX(-43.0f, c.maxX);
        // From 810 to 270 pixels is half the width, hence 0.5 * 10 = 5 units. The second case ends
        // its range at 3, so the same drag stops there.
        Frame(mgr, Ptr::Down, {kW * 0.75f, 900.0f});
        // The pointer moves left by half the width: the view pans right.
        Frame(mgr, Ptr::Move, {kW * 0.25f, 900.0f});
        ExpectNear(mFollow->localPosition(), {c.expectedX, 0.0f, 0.0f});
    }
}

TEST_F(CameraMgrTest, ModeYMovesAlongWorldUpWithThePointerFlippedToYUp) {
    CameraMgr* mgr = MakeRig(CtrlMode::Y);
    // The stack is turned so that its local X points up: the floors' axis.
    mFollow->parent()->localEulerAngles({0.0f, 0.0f, 90.0f});
    // Both stored positions are set to the origin, so the 5 units checked below are the whole
    // drag.
    mgr->CameraBornPos = mgr->mCameraTargetPos = glm::vec3(0.0f);
    Frame(mgr, Ptr::Down, {500.0f, 400.0f});
    // Dragging down the screen (top-left y grows) brings higher floors in.
    Frame(mgr, Ptr::Move, {500.0f, 400.0f + kW * 0.5f});
    // The vertical drag of 540 pixels is scaled by the screen width, 540 / 1080 * 10 = 5. Scaled
    // by the height it would give only about 2.8.
    EXPECT_NEAR(mFollow->localPosition().x, 5.0f, 1e-3f);
    EXPECT_NEAR(mFollow->position().y, 5.0f, 1e-3f);
}

TEST_F(CameraMgrTest, TheWheelScrollsAFixedStepPerNotchUpTheStack) {
    CameraMgr* mgr = MakeRig(CtrlMode::Y);
    mFollow->parent()->localEulerAngles({0.0f, 0.0f, 90.0f});
    Engine::Input& input = Engine::Input::Instance();
    // Frame has no wheel event, so its steps are written out here. The scroll has to fall between
    // BeginFrame and the tick.
    input.BeginFrame();
    input.Scroll({0.0f, 2.0f});
    scene.Tick(kDt);
    mgr->LogicUpdate();
    // One notch is worth 4 units: two up give 8, and one down later brings it back to 4.
    EXPECT_NEAR(mFollow->localPosition().x, 8.0f, 1e-3f);
    // No coast after a notch, and down goes down.
    Frame(mgr);
    EXPECT_NEAR(mFollow->localPosition().x, 8.0f, 1e-3f);
    input.BeginFrame();
    input.Scroll({0.0f, -1.0f});
    scene.Tick(kDt);
    mgr->LogicUpdate();
    EXPECT_NEAR(mFollow->localPosition().x, 4.0f, 1e-3f);
}

TEST_F(CameraMgrTest, AReleasedFlingCoastsOutBelowTheStopSpeed) {
    CameraMgr* mgr = MakeRig(CtrlMode::X);
    // 30 units per second: half a unit in one frame of 1/60 s.
    const float px = 0.5f / 10.0f * kW;
    Frame(mgr, Ptr::Down, {600.0f, 900.0f});
    Frame(mgr, Ptr::Move, {600.0f - px, 900.0f});
    // Half a unit in 1/60 s gives 30 units per second, the speed at which the coast starts after
    // the release.
    EXPECT_NEAR(mgr->mMoveSpeed, 30.0f, 1e-2f);
    Frame(mgr, Ptr::Up, {600.0f - px, 900.0f});
    const float released = mFollow->localPosition().x;
    int frames = 0;
    // The cap of 600 frames makes a coast that never ends fail the test instead of hanging it.
    while (mgr->mAutoMove && frames < 600) {
        Frame(mgr);
        ++frames;
    }
    EXPECT_FALSE(mgr->mAutoMove);
    EXPECT_LT(frames, 60);
    const float coasted = mFollow->localPosition().x - released;
    EXPECT_GT(coasted, 0.3f);
    EXPECT_LT(coasted, 3.0f);
    EXPECT_LT(mgr->mMoveSpeed, 0.1f);
    // One more frame shows that the position stays put once mAutoMove is off.
    Frame(mgr);
    EXPECT_FLOAT_EQ(mFollow->localPosition().x, released + coasted);
}

TEST_F(CameraMgrTest, FramesOfNoTimeNeitherMoveNorPoisonTheCamera) {
    CameraMgr* mgr = MakeRig(CtrlMode::X);
    Frame(mgr, Ptr::Down, {kW * 0.75f, 900.0f});
    // Speed is distance over time, so a frame of 0 s must not reach that division. The two paused
    // moves cover 270 pixels each.
    Frame(mgr, Ptr::Move, {kW * 0.5f, 900.0f}, 0.0f);
    Frame(mgr, Ptr::Move, {kW * 0.25f, 900.0f}, 0.0f);
    EXPECT_TRUE(std::isfinite(mgr->mMoveSpeed));
    ExpectNear(mFollow->localPosition(), glm::vec3(0.0f));
    // The movement of the paused frames counts in the next real one.
    Frame(mgr);
    ExpectNear(mFollow->localPosition(), {5.0f, 0.0f, 0.0f});
    // Released while paused: the coast waits without a NaN.
    Frame(mgr, Ptr::Up, {kW * 0.25f, 900.0f}, 0.0f);
    Frame(mgr, Ptr::None, {}, 0.0f);
    const glm::vec3 camera = mCamera->transform()->position();
    EXPECT_TRUE(std::isfinite(camera.x) && std::isfinite(camera.y) && std::isfinite(camera.z));
    ExpectNear(mFollow->localPosition(), {5.0f, 0.0f, 0.0f});
}

TEST_F(CameraMgrTest, DraggingStaysInRangeButChangePosXIsNotClampedUntilTheNextMove) {
    CameraMgr* mgr = MakeRig(CtrlMode::X);
    // Three floors: [-43, -23 + 20 x 3]. Ten full-width flings upwards.
    for (int stroke = 0; stroke < 10; ++stroke) {
        Frame(mgr, Ptr::Down, {kW, 900.0f});
        Frame(mgr, Ptr::Move, {0.0f, 900.0f});
        EXPECT_LE(mFollow->localPosition().x, 37.0f);
        Frame(mgr, Ptr::Up, {0.0f, 900.0f});
    }
    // One second without input lets the last coast run out, and that too must end at the limit.
    for (int i = 0; i < 60; ++i) Frame(mgr);
    EXPECT_FLOAT_EQ(mFollow->localPosition().x, 37.0f);

    Engine::LogCapture log;
    mgr->ChangePosX(60.0f);
    EXPECT_TRUE(log.Contains("CamraMgr ChangePosX"));
    Frame(mgr);
    EXPECT_FLOAT_EQ(mgr->GetPos().x, 60.0f);
    // The distance must be greater than the tolerance: 60 is 23 away from 37, more than 20, but
    // exactly 10 away from 50, which does not count as a deviation.
    EXPECT_TRUE(mgr->IsDeviateTarget(37.0f, 20.0f));
    EXPECT_FALSE(mgr->IsDeviateTarget(50.0f, 10.0f));
    // A press is a drag of nothing, and that move clamps.
    Frame(mgr, Ptr::Down, {500.0f, 900.0f});
    EXPECT_FLOAT_EQ(mgr->GetPos().x, 37.0f);
}

TEST_F(CameraMgrTest, ABlockedPointerIsIgnoredWhileAStartedFlingStillCoasts) {
    RegWindow("WinB", R"("mBlockCtrl": true)");
    CameraMgr* cam = MakeRig(CtrlMode::X);
    Frame(cam, Ptr::Down, {600.0f, 900.0f});
    Frame(cam, Ptr::Move, {546.0f, 900.0f});
    Frame(cam, Ptr::Up, {546.0f, 900.0f});
    const float released = mFollow->localPosition().x;
    // The window opens only after the release, so the fling is already coasting when the block
    // begins.
    mgr()->OpenWindow<WindowTest::WinB>();
    ASSERT_TRUE(mgr()->mBlockCtrl());
    for (int i = 0; i < 30; ++i) Frame(cam);
    const float coasted = mFollow->localPosition().x;
    EXPECT_GT(coasted, released);
    // A new drag under the window does nothing.
    Frame(cam, Ptr::Down, {600.0f, 900.0f});
    Frame(cam, Ptr::Move, {100.0f, 900.0f});
    Frame(cam, Ptr::Up, {100.0f, 900.0f});
    for (int i = 0; i < 30; ++i) Frame(cam);
    EXPECT_FLOAT_EQ(mFollow->localPosition().x, coasted);
}

TEST_F(CameraMgrTest, TheCameraTrailsTheFollowPointAndRecordsTheView) {
    CameraMgr* mgr = MakeRig(CtrlMode::X);
    mgr->ChangePos({20.0f, 0.0f, 0.0f});
    // The goal can be worked out beforehand because the camera keeps its direction in this mode;
    // only its position has to catch up.
    const glm::vec3 goal = mFollow->position() - mCamera->transform()->forward() * 50.0f;
    Frame(mgr);
    const float first = glm::distance(mCamera->transform()->position(), goal);
    // After one frame the camera is on its way: neither at the goal nor still the full 20 units
    // behind.
    EXPECT_GT(first, 1.0f);
    EXPECT_LT(first, 20.0f);
    for (int i = 0; i < 90; ++i) Frame(mgr);
    ExpectNear(mCamera->transform()->position(), goal, 1e-3f);
    ExpectNear(mgr->mCameraTargetPos, {20.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(mgr->mCameraDis, 50.0f);
    // The dynamic zoom of a perspective camera is its distance.
    mgr->ScaleScene(1.2f);
    // The zoom is smoothed as well, so it gets 1.5 s to settle at 50 * 1.2 = 60.
    for (int i = 0; i < 90; ++i) Frame(mgr);
    EXPECT_NEAR(glm::distance(mCamera->transform()->position(), mFollow->position()), 60.0f, 1e-2f);
}

TEST_F(CameraMgrTest, TallScreensWidenTheViewToKeepItsWidth) {
    struct Case {
        int w, h;
        bool ortho;
        float expected;
    };
    // 2400 is 1.25 times 1920, so the orthographic size grows by about a quarter, from 19 to
    // 23.74. In perspective the tangent of half the angle grows by that factor: tan 30° = 0.577
    // becomes about 0.72, or 35.8° for each half and 71.6° in all.
    for (const Case c : {Case{1080, 2400, true, 23.74f}, Case{1080, 1920, true, 19.0f},
                         Case{1080, 2400, false, 71.60f}, Case{1080, 1920, false, 60.0f}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << (c.ortho ? " ortho" : " persp"));
        scene.Clear();
        // Init has to see the base screen, so that the change comes from RefreshRatio alone.
        Engine::Camera::ScreenSize(1080, 1920);
        CameraMgr* mgr = MakeRig(CtrlMode::X, c.ortho);
        Engine::Camera::ScreenSize(c.w, c.h);
        mgr->RefreshRatio(false);
        const float applied = c.ortho ? mCamera->orthographicSize : mCamera->fieldOfView;
        EXPECT_NEAR(applied, c.expected, 0.01f);
        EXPECT_FLOAT_EQ(c.ortho ? mUiCamera->orthographicSize : mUiCamera->fieldOfView, applied);
    }
    // The screen size is static state and would otherwise carry over into the tests that follow.
    Engine::Camera::ScreenSize(1080, 1920);
}

TEST_F(CameraMgrTest, AResizeIsPickedUpByTheOncePerSecondCheck) {
    MakeRig(CtrlMode::X, true);
    CameraMgr* mgr = CameraMgr::Instance();
    Engine::Camera::ScreenSize(1080, 2400);
    // A single frame is too early for the check, so the old size still holds. The 61 frames after
    // it span a little more than one second.
    Frame(mgr);
    EXPECT_FLOAT_EQ(mCamera->orthographicSize, 19.0f);
    for (int i = 0; i < 61; ++i) Frame(mgr);
    EXPECT_NEAR(mCamera->orthographicSize, 23.74f, 0.01f);
    // An orthographic zoom multiplies the widened size.
    mgr->ScaleScene(1.1f);
    EXPECT_NEAR(mCamera->orthographicSize, 23.74f * 1.1f, 0.02f);
    Engine::Camera::ScreenSize(1080, 1920);
}

TEST_F(CameraMgrTest, TheStaticZoomGlidesToItsTarget) {
    CameraMgr* mgr = MakeRig(CtrlMode::X);
    mgr->ScaleStaticSceneByDelay(1.5f, 0.2f);
    // After one frame the scale lies strictly between 1 and 1.5, which tells a glide from a jump.
    Frame(mgr);
    EXPECT_GT(mgr->mCameraStaticScale, 1.0f);
    EXPECT_LT(mgr->mCameraStaticScale, 1.5f);
    for (int i = 0; i < 120; ++i) Frame(mgr);
    EXPECT_FLOAT_EQ(mgr->mCameraStaticScale, 1.5f);
    EXPECT_FLOAT_EQ(mgr->mCameraStaticDisScale, 1.5f);
    // The static zoom multiplies the camera distance too: 50 * 1.5 = 75.
    EXPECT_NEAR(glm::distance(mCamera->transform()->position(), mFollow->position()), 75.0f, 1e-2f);
}

TEST_F(CameraMgrTest, ChangeCameraSizeGlidesSizeAndPositionAndAZeroTimeJumps) {
    CameraMgr* mgr = MakeRig(CtrlMode::X, true);
    mgr->ChangePos({0.0f, 2.0f, 0.0f});
    mgr->ChangeCameraSize(10.0f, 20.0f, 1.0f, {10.0f, 0.0f, 4.0f});
    // 30 frames are half of the 1 s glide, so size and position are halfway: 15 between 10 and 20,
    // and 5 and 2 on the way to x = 10 and z = 4. The height stays at 2 although the target says
    // 0.
    for (int i = 0; i < 30; ++i) Frame(mgr);
    EXPECT_NEAR(mCamera->orthographicSize, 15.0f, 0.2f);
    ExpectNear(mgr->GetPos(), {5.0f, 2.0f, 2.0f}, 0.1f);
    for (int i = 0; i < 60; ++i) Frame(mgr);
    EXPECT_FLOAT_EQ(mCamera->orthographicSize, 20.0f);
    EXPECT_FLOAT_EQ(mUiCamera->orthographicSize, 20.0f);
    ExpectNear(mgr->GetPos(), {10.0f, 2.0f, 4.0f});
    // With a time of 0 the size applies at once, without a frame in between, and the position
    // stays where the glide left it.
    mgr->ChangeCameraSize(20.0f, 8.0f, 0.0f, glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(mCamera->orthographicSize, 8.0f);
    ExpectNear(mgr->GetPos(), {10.0f, 2.0f, 4.0f});
}

TEST_F(CameraMgrTest, RotationModesTurnTheCamera) {
    CameraMgr* mgr = MakeRig(CtrlMode::RotationY);
    Frame(mgr, Ptr::Down, {100.0f, 900.0f});
    // Half the width turns the camera by 90°. The pitch of 20° and the follow point must stay as
    // they were.
    Frame(mgr, Ptr::Move, {100.0f + kW * 0.5f, 900.0f});
    EXPECT_NEAR(mCamera->transform()->eulerAngles().y, 90.0f, 1e-2f);
    EXPECT_NEAR(mCamera->transform()->eulerAngles().x, 20.0f, 1e-2f);
    ExpectNear(mFollow->localPosition(), glm::vec3(0.0f));
}

TEST_F(CameraMgrTest, ResetAndPositionChangesWithAndWithoutAFollowPoint) {
    CameraMgr* mgr = MakeRig(CtrlMode::X);
    mgr->CameraBornPos = {-43.0f, 0.0f, 0.0f};
    mgr->ChangePos({12.0f, 0.0f, 1.0f});
    Engine::LogCapture log;
    mgr->ResetPos();
    EXPECT_TRUE(log.Contains("CamraMgr ResetPos"));
    ExpectNear(mgr->GetPos(), {-43.0f, 0.0f, 0.0f});

    // Without a follow point the three position calls still log one line each but have nothing to
    // move, and IsDeviateTarget answers false for any target. A frame has to run through in this
    // state as well.
    mgr->SetCameraFollow(nullptr);
    log.Clear();
    mgr->ChangePos({1.0f, 1.0f, 1.0f});
    mgr->ChangePosX(3.0f);
    mgr->ResetPos();
    EXPECT_EQ(log.Lines().size(), 3u);
    EXPECT_FALSE(mgr->IsDeviateTarget(100.0f, 1.0f));
    Frame(mgr);
    // The follow point set up in MakeRig comes back, and it stands at the born position.
    mgr->ResetFollow();
    EXPECT_EQ(mgr->mCameraFollow, mFollow);
    ExpectNear(mgr->GetPos(), {-43.0f, 0.0f, 0.0f});
}

TEST_F(CameraMgrTest, LookCameraFacesTheWayTheCameraFaces) {
    CameraMgr* mgr = MakeRig(CtrlMode::X);
    mCamera->transform()->eulerAngles({35.0f, 25.0f, 0.0f});
    Engine::GameObject* panel = scene.CreateObject("Panel", scene.CreateObject("Turned"));
    // The parent is turned, so copying the camera's angles into the panel's local rotation would
    // give the wrong result; the match has to hold in world space.
    panel->parent()->transform()->localEulerAngles({0.0f, 70.0f, 10.0f});
    mgr->LookCamera(panel->transform());
    ExpectNear(panel->transform()->forward(), mCamera->transform()->forward());
    // Forward alone would leave the roll open; together with up it fixes the whole rotation.
    ExpectNear(panel->transform()->up(), mCamera->transform()->up());
}

TEST_F(CameraMgrTest, ShakeJigglesTheFollowPointAndSettlesBack) {
    CameraMgr* mgr = MakeRig(CtrlMode::X);
    mgr->Shake(0.5f, 1.0f);
    float largest = 0.0f;
    // 20 frames are a third of a second, still inside the shake of 0.5 s. The offset may reach the
    // strength of 1 but not go beyond it, apart from rounding.
    for (int i = 0; i < 20; ++i) {
        Frame(mgr);
        largest = std::max(largest, glm::length(mFollow->localPosition()));
    }
    EXPECT_GT(largest, 0.1f);
    EXPECT_LE(largest, 1.0f + 1e-3f);
    // 50 frames in all make about 0.83 s, so the shake is over and the follow point must be back
    // at its start.
    for (int i = 0; i < 30; ++i) Frame(mgr);
    ExpectNear(mFollow->localPosition(), glm::vec3(0.0f), 1e-3f);
}

TEST(CameraMathTest, SmoothDampLandsWithoutOvershootAndIgnoresFramesOfNoTime) {
    float velocity = 0.0f;
    float value = 10.0f;
    // A frame of 0 s has to return the value as it was and leave the velocity alone.
    EXPECT_FLOAT_EQ(Tallow::CameraMath::SmoothDamp(value, 0.0f, velocity, 0.1f, 0.0f), 10.0f);
    EXPECT_FLOAT_EQ(velocity, 0.0f);
    for (int i = 0; i < 120; ++i) {
        // The velocity is passed by reference and carries over from call to call; a fresh one in
        // each frame would restart the motion.
        value = Tallow::CameraMath::SmoothDamp(value, 0.0f, velocity, 0.1f, 1.0f / 60.0f);
        ASSERT_GE(value, 0.0f);
    }
    EXPECT_NEAR(value, 0.0f, 1e-3f);
}

} // namespace
