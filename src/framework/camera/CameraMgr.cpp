/*
 * Steers a follow point by drag, wheel and coasting, and lets the camera trail behind it at a set
 * distance. LogicUpdate runs the control step, then the zoom, then FollowStep, so the camera is
 * placed from this frame's input. Init stores base values, and two separate scales, static and
 * ordinary, multiply them. An orthographic zoom changes the view size through RefreshRatio, while
 * a perspective zoom changes the distance that FollowStep reads. A slow routine also calls
 * RefreshRatio to catch screen resizes.
 */
#include "framework/camera/CameraMgr.h"

#include "framework/camera/CameraBackdrop.h"
#include "framework/camera/CameraMath.h"
#include "framework/ui/WindowMgr.h"
#include "framework/util/Util.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/motion/TransformTweens.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/templates/ObjectTemplate.h"
#include "platform/templates/ResourceCache.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Tallow {

namespace {

constexpr glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};
// Below this the coast has died out.
constexpr float kStopSpeed = 0.1f;
// Closer than this the camera is placed on its mark instead of glided.
constexpr float kFollowSnap = 0.01f;
constexpr float kStaticZoomSnap = 0.01f;
// The aspect is polled, not watched: once a second is enough for a resize.
constexpr float kAspectPollSecs = 1.0f;

// Height over width. A screen of no width gives 0, which the fixed-width formulas treat as not
// taller than the reference, so the base framing stays.
float ScreenRatio() {
    const glm::ivec2 screen = Engine::Camera::ScreenSize();
    return screen.x > 0 ? static_cast<float>(screen.y) / static_cast<float>(screen.x) : 0.0f;
}

float ScreenWidth() { return static_cast<float>(Engine::Camera::ScreenSize().x); }

} // namespace

// FixCamera comes first because it pushes the configured fields into the cameras, and the base
// values below are read back from there.
void CameraMgr::Init() {
    FixCamera();
    mBornedCameraFollow = mCameraFollow;
    if (mCamera) {
        mOrthographic = mCamera->orthographic;
        mOrthographicSize = mCamera->orthographicSize;
    }
    CameraBornPos = mCameraTargetPos;
    // Zooms multiply the base values and never write to them, so they replace each other instead
    // of piling up: base 10 scaled by 2 and later by 3 gives 20, then 30.
    mCameraBornDis = mCameraBaseDis = mCameraDis;
    mCameraBaseOrth = mCamera ? mCamera->orthographicSize : mOrthographicSize;
    mCameraBaseFov = mCamera ? mCamera->fieldOfView : mFieldOfView;
    ApplyBackground();
    // Init may run again; the flag keeps a second polling loop from starting beside the first.
    if (!mInited) StartRoutine(AspectRoutine());
    mInited = true;
    const glm::ivec2 screen = Engine::Camera::ScreenSize();
    Engine::Log::Info("CameraMgr init ratio {0} {1}/{2}", Util::FloatText(ScreenRatio()), screen.y, screen.x);
}

void CameraMgr::FixCamera() {
    for (Engine::Camera* camera : {mCamera, mSceneUICamera}) {
        if (!camera) continue;
        camera->orthographic = mOrthographic;
        camera->fieldOfView = mFieldOfView;
        camera->orthographicSize = mOrthographicSize;
    }
    if (mCameraFollow) mCameraFollow->localPosition(mCameraTargetPos);
    mCameraBaseDis = mCameraDis;
    if (!mCamera) return;
    Engine::Transform* cam = mCamera->transform();
    // The rotation must be set before the position, since forward() below depends on it. The
    // camera is put straight on its mark here, without the glide of FollowStep.
    cam->eulerAngles(mCameraEuler);
    if (mCameraFollow) cam->position(mCameraFollow->position() - cam->forward() * mCameraDis);
}

void CameraMgr::ApplyBackground() {
    if (!mCamera) return;
    // The old backdrop goes first and its pointer is cleared, so the early returns below cannot
    // leave a pointer to a destroyed object.
    if (mBackGroundObj) {
        Engine::Destroy(mBackGroundObj);
        mBackGroundObj = nullptr;
    }
    // The plain colour is set before the template is tried, so a missing template, or one without
    // a CameraBackdrop, still leaves a defined background.
    mCamera->clearFlags = Engine::CameraClear::SolidColor;
    mCamera->backgroundColor = mBackGroundColor;
    mCamera->backgroundColorBottom = glm::vec4(0.0f);
    if (mBackGroundPath.empty()) return;
    auto backdrop = Engine::ResourceCache::Instance().Template(mBackGroundPath);
    if (!backdrop) {
        Engine::Log::Warning("CameraMgr: no backdrop at {0}; the plain colour stays", mBackGroundPath);
        return;
    }
    mBackGroundObj = backdrop->Instantiate(mCamera->gameObject());
    if (!mBackGroundObj) return;
    if (const auto* sky = mBackGroundObj->GetComponent<CameraBackdrop>()) {
        mCamera->backgroundColor = sky->skyTop;
        mCamera->backgroundColorBottom = sky->skyBottom;
    }
}

void CameraMgr::mBackGround(const std::string& resourcePath) {
    // The same path is skipped only if its backdrop exists or none is wanted. A path whose
    // backdrop failed to load is tried again on the next call.
    if (resourcePath == mBackGroundPath && (mBackGroundObj || resourcePath.empty())) return;
    mBackGroundPath = resourcePath;
    ApplyBackground();
}

Engine::Routine CameraMgr::AspectRoutine() {
    // Real seconds: a paused game still gets its framing fixed on a resize.
    for (;;) {
        RefreshRatio(false);
        co_await Engine::WaitSecondsRealtime{kAspectPollSecs};
    }
}

void CameraMgr::LogicUpdate() {
    const float dt = Engine::Time::deltaTime();
    // Mode None skips both control steps, but the zoom and the follow below still run, so moves
    // made by code are shown.
    if (mCtrlMode == CtrlMode::RotationFree || mCtrlMode == CtrlMode::RotationY) RotateStep();
    else if (mCtrlMode != CtrlMode::None) MoveStep(dt);
    StaticZoomStep(dt);
    FollowStep(dt);
}

bool CameraMgr::CanCtrl() const { return !WindowMgr::Instance()->mBlockCtrl(); }

glm::vec3 CameraMgr::PointerPosition() const {
    const Engine::Input& input = Engine::Input::Instance();
    const glm::vec2 topLeft = input.PointerPosition();
    const float height = static_cast<float>(Engine::Camera::ScreenSize().y);
    // The input counts y from the top, while the drag code needs y to grow upwards: at height
    // 1000, a pointer y of 200 becomes 800.
    return {topLeft.x, height - topLeft.y, 0.0f};
}

void CameraMgr::MoveStep(float frameSecs) {
    const Engine::Input& input = Engine::Input::Instance();
    if (CanCtrl()) {
        const glm::vec3 pointer = PointerPosition();
        // A new press restarts the measurement; otherwise the first held frame would count the
        // jump from where the last drag ended.
        if (input.PointerPressed()) mLastMousePos = pointer;
        // The drag speed is the moved distance over the frame time; a frame
        // of no time (a paused game) would make it infinite and the follow
        // point NaN for good. Such a frame keeps the last position, so the
        // movement counts in the next real frame.
        const float width = ScreenWidth();
        if (input.PointerHeld() && frameSecs > 0.0f && width > 0.0f) {
            const glm::vec3 moved = pointer - mLastMousePos;
            // The minus sign makes the scene follow the finger. ChangeCamera multiplies by the
            // frame time again, so the distance does not depend on the frame rate: 100 pixels on a
            // width of 1000 at sensitivity 10 move the point by 1 unit.
            const glm::vec2 drag = -(glm::vec2(moved) / width * mMoveSensitive / frameSecs);
            MoveCameraFollow(drag, frameSecs);
            mLastMousePos = pointer;
        }
        if (input.PointerReleased()) mAutoMove = true;
        WheelStep(frameSecs);
    }
    if (mAutoMove) {
        // Only the speed fades; mMoveDir keeps the direction of the last drag. A frame of no time
        // leaves the speed alone and moves nothing.
        mMoveSpeed = CameraMath::SmoothDamp(mMoveSpeed, 0.0f, mMoveSpeedVelocity, mDampTime, frameSecs);
        if (mMoveSpeed < kStopSpeed) {
            mAutoMove = false;
            mMoveSpeedVelocity = 0.0f;
        } else {
            ChangeCamera(frameSecs);
        }
    }
}

void CameraMgr::WheelStep(float frameSecs) {
    const glm::vec2 wheel = Engine::Input::Instance().ScrollDelta();
    if (wheel == glm::vec2(0.0f) || !(frameSecs > 0.0f)) return;
    // Wheel up goes up the stack (or right along a single horizontal axis),
    // a fixed step per notch without a coast: the trailing camera smooths it.
    glm::vec2 notches = wheel;
    // In mode X only the x part of the drag is used, so an ordinary vertical wheel would do
    // nothing unless added to it.
    if (mCtrlMode == CtrlMode::X) notches.x += wheel.y;
    const bool coasting = mAutoMove;
    const float speed = mMoveSpeed;
    const glm::vec3 dir = mMoveDir;
    // Dividing by the frame time cancels the multiplication in ChangeCamera: one notch at
    // sensitivity 2 moves 2 units at any frame rate. The call overwrites mMoveSpeed and mMoveDir,
    // which is why they were saved above.
    MoveCameraFollow(notches * mWheelSensitive / frameSecs, frameSecs);
    // A fling under way goes on as it was.
    mAutoMove = coasting;
    mMoveSpeed = speed;
    mMoveDir = dir;
}

void CameraMgr::MoveCameraFollow(const glm::vec2& drag, float frameSecs) {
    if (!mCamera) return;
    const Engine::Transform* cam = mCamera->transform();
    // Flattening keeps a tilted camera from driving the point up or down. The result is not
    // brought back to length 1: with the camera pitched down by 60 degrees, forward has length
    // 0.5, so a drag along it moves half as far.
    const glm::vec3 right = CameraMath::Flat(cam->right());
    const glm::vec3 forward = CameraMath::Flat(cam->forward());
    glm::vec3 dir(0.0f);
    switch (mCtrlMode) {
    case CtrlMode::X: dir = right * drag.x; break;
    case CtrlMode::Y: dir = kWorldUp * drag.y; break;
    case CtrlMode::Z: dir = forward * drag.y; break;
    case CtrlMode::PlaneXZ: dir = right * drag.x + forward * drag.y; break;
    case CtrlMode::PlaneXY: dir = right * drag.x + kWorldUp * drag.y; break;
    default: break;
    }
    mMoveSpeed = glm::length(dir);
    // Speed and direction are kept apart so the coast can damp the speed alone. The threshold
    // avoids dividing by zero when the drag has no part along the allowed axes.
    mMoveDir = mMoveSpeed > 1e-5f ? dir / mMoveSpeed : glm::vec3(0.0f);
    ChangeCamera(frameSecs);
}

void CameraMgr::ChangeCamera(float frameSecs) {
    if (!mCameraFollow) return;
    mCameraFollow->position(mCameraFollow->position() + mMoveDir * mMoveSpeed * frameSecs);
    const glm::vec3 local = mCameraFollow->localPosition();
    // Only X is bounded; Y and Z are those of the follow point as it was at
    // Init, which is the same transform unless the game swapped it.
    const Engine::Transform* born = mBornedCameraFollow ? mBornedCameraFollow : mCameraFollow;
    const glm::vec3 bornLocal = born->localPosition();
    // std::clamp requires a lower bound no greater than the upper. The inner min ensures that: a
    // range given as lowest 5 and highest 3 pins the point at 3.
    mCameraFollow->localPosition({std::clamp(local.x, std::min(CameraLowest.x, CameraHighest.x), CameraHighest.x),
                                  bornLocal.y, bornLocal.z});
}

void CameraMgr::RotateStep() {
    if (!CanCtrl() || !mCamera) return;
    const Engine::Input& input = Engine::Input::Instance();
    const glm::vec3 pointer = PointerPosition();
    if (input.PointerPressed()) mLastMousePos = pointer;
    const float width = ScreenWidth();
    if (!input.PointerHeld() || width <= 0.0f) return;
    const float dx = mRotateSensitive * (pointer.x - mLastMousePos.x) / width;
    const float dy = mRotateSensitive * (pointer.y - mLastMousePos.y) / width;
    mLastMousePos = pointer;
    Engine::Transform* cam = mCamera->transform();
    if (mCtrlMode == CtrlMode::RotationFree) {
        cam->Rotate({-dy, dx, 0.0f});
    } else {
        // Adding 360 before fmod keeps a small negative turn in range: yaw 10 with dx -30 gives
        // 340 instead of -20. Pitch comes from mCameraEuler, which FollowStep refreshes each
        // frame, and roll is held at 0.
        const float yaw = std::fmod(dx + cam->eulerAngles().y + 360.0f, 360.0f);
        cam->eulerAngles({mCameraEuler.x, yaw, 0.0f});
    }
}

void CameraMgr::StaticZoomStep(float frameSecs) {
    if (mCameraStaticScale == mScaleStaticTarget) return;
    float value = CameraMath::SmoothDamp(mCameraStaticScale, mScaleStaticTarget, mScaleVelocity, mDelayTime, frameSecs);
    // Damping only creeps up on its goal; the snap makes the two values equal, so the test at the
    // top ends the zoom.
    if (std::abs(value - mScaleStaticTarget) < kStaticZoomSnap) value = mScaleStaticTarget;
    if (value == mCameraStaticScale) return;
    mCameraStaticScale = value;
    // The orthographic size must be recomputed at once. The perspective scale only needs storing,
    // because FollowStep reads it later in the same update.
    if (mOrthographic) {
        mCameraStaticOrthScale = value;
        RefreshRatio(true);
    } else {
        mCameraStaticDisScale = value;
    }
}

void CameraMgr::FollowStep(float frameSecs) {
    if (!mCamera || !mCameraFollow) return;
    Engine::Transform* cam = mCamera->transform();
    // The scales multiply: base 10, static 1.5 and ordinary 2 give a distance of 30.
    const float dis = mCameraBaseDis * mCameraStaticDisScale * mCameraDisScale;
    // The mark is taken from the camera's present forward, so a turn made in RotateStep swings the
    // camera around the follow point.
    const glm::vec3 desired = mCameraFollow->position() - cam->forward() * dis;
    const glm::vec3 now = cam->position();
    if (glm::distance(now, desired) >= kFollowSnap) {
        cam->position(CameraMath::SmoothDamp(now, desired, mRefFollowVelocity, mFollowDelay, frameSecs));
    } else {
        cam->position(desired);
    }
    // The fields are written back to mirror the live state; mCameraDis then holds the scaled
    // distance, while mCameraBaseDis stays unscaled.
    mCameraTargetPos = mCameraFollow->localPosition();
    mCameraDis = dis;
    mCameraEuler = cam->eulerAngles();
}

void CameraMgr::RefreshRatio(bool isForce) {
    const float ratio = ScreenRatio();
    // Callers that changed a scale must force the refresh, because the ratio alone would look
    // unchanged.
    if (ratio == mLastRatio && !isForce) return;
    mLastRatio = ratio;
    if (mOrthographic) {
        const float base = mCameraBaseOrth * mCameraStaticOrthScale * mCameraOrthScale;
        const float size = mIsFixedWidth ? CameraMath::FixedWidthOrthographicSize(base, ratio, mStandardRatio) : base;
        if (size != mOrthographicSize) ApplyOrthographicSize(size);
    } else {
        const float fov = mIsFixedWidth ? CameraMath::FixedWidthFieldOfView(mCameraBaseFov, ratio, mStandardRatio)
                                        : mCameraBaseFov;
        if (fov != mFieldOfView) ApplyFieldOfView(fov);
    }
}

void CameraMgr::ApplyOrthographicSize(float size) {
    mOrthographicSize = size;
    for (Engine::Camera* camera : {mCamera, mSceneUICamera})
        if (camera) camera->orthographicSize = size;
}

void CameraMgr::ApplyFieldOfView(float fovDeg) {
    mFieldOfView = fovDeg;
    for (Engine::Camera* camera : {mCamera, mSceneUICamera})
        if (camera) camera->fieldOfView = fovDeg;
}

// The range takes effect at the next ChangeCamera; a point already outside it stays there until
// then.
void CameraMgr::SetCameraMoveRangeX(float minX, float maxX) {
    CameraLowest.x = minX;
    CameraHighest.x = maxX;
}

void CameraMgr::LookCamera(Engine::Transform* obj) const {
    if (!obj || !mCamera) return;
    const Engine::Transform* cam = mCamera->transform();
    Util::UpLookRotationByDir(obj, cam->up(), cam->forward(), true);
}

glm::vec3 CameraMgr::GetPos() const { return mCameraFollow ? mCameraFollow->localPosition() : glm::vec3(0.0f); }

// The X range is not applied here, so a position outside it holds only until the next drag, wheel
// or coast step clamps it.
void CameraMgr::ChangePosX(float posX) {
    Engine::Log::Info("CamraMgr ChangePosX");
    if (!mCameraFollow) return;
    glm::vec3 local = mCameraFollow->localPosition();
    local.x = posX;
    mCameraFollow->localPosition(local);
}

void CameraMgr::ChangePos(const glm::vec3& localPos) {
    Engine::Log::Info("CamraMgr ChangePos");
    if (!mCameraFollow) return;
    mCameraFollow->localPosition(localPos);
}

bool CameraMgr::IsDeviateTarget(float posX, float offset) const {
    return mCameraFollow && std::abs(mCameraFollow->localPosition().x - posX) > offset;
}

void CameraMgr::ResetPos() {
    Engine::Log::Info("CamraMgr ResetPos");
    if (!mCameraFollow) return;
    mCameraFollow->localPosition(CameraBornPos);
    // A fling still coasting would carry the camera off its start again.
    mAutoMove = false;
    mMoveSpeed = 0.0f;
}

void CameraMgr::ScaleScene(float multi) {
    if (multi == mCameraScale) return;
    mCameraScale = multi;
    if (mOrthographic) {
        mCameraOrthScale = multi;
        RefreshRatio(true);
    } else {
        mCameraDisScale = multi;
    }
}

void CameraMgr::ScaleStaticScene(float multi) {
    if (multi == mCameraStaticScale) return;
    mCameraStaticScale = multi;
    // The target must move along with the scale, or StaticZoomStep would glide back to the old
    // target.
    mScaleStaticTarget = multi;
    if (mOrthographic) {
        mCameraStaticOrthScale = multi;
        RefreshRatio(true);
    } else {
        mCameraStaticDisScale = multi;
    }
}

// Only the goal is stored; StaticZoomStep does the gliding. The delay also becomes the follow
// delay and stays so afterwards, so distance changes trail at the same pace.
void CameraMgr::ScaleStaticSceneByDelay(float multi, float delayTime) {
    mScaleStaticTarget = multi;
    mDelayTime = mFollowDelay = delayTime;
}

void CameraMgr::ScaleByOrth(float multi) {
    mCameraOrthScale = multi;
    RefreshRatio(true);
}

void CameraMgr::ScaleByDis(float multi) { mCameraDisScale = multi; }

void CameraMgr::ScaleStaticByOrth(float multi) {
    mCameraStaticOrthScale = multi;
    RefreshRatio(true);
}

void CameraMgr::ScaleStaticByDis(float multi) { mCameraStaticDisScale = multi; }

// The base size is left alone, so in orthographic mode the next forced refresh or ratio change
// computes from the base again and replaces this size.
void CameraMgr::ResetOrth(float size) { ApplyOrthographicSize(size); }

void CameraMgr::ResetFov(float fovDeg) { ApplyFieldOfView(fovDeg); }

glm::vec3 CameraMgr::ScreenToWorldPoint(float x, float y) const {
    if (!mCamera) return glm::vec3(0.0f);
    return mCamera->ScreenToWorldPoint({x, y, mCameraBaseDis});
}

void CameraMgr::Shake(float secs, float strength) {
    if (!mCameraFollow) return;
    // The follow point is shaken rather than the camera, whose position FollowStep rewrites every
    // frame; the shake reaches the screen through the follow damping.
    Engine::TransformTweens::ShakePosition(mCameraFollow, secs, strength, 10, 90.0f, true);
}

Engine::RoutineHandle CameraMgr::ChangeCameraSize(float initSize, float targetSize, float changeTime,
                                                  const glm::vec3& targetPos) {
    return StartRoutine(SizeRoutine(initSize, targetSize, changeTime, targetPos));
}

// targetPos is taken by value because the routine outlives the call, and a reference could dangle
// after the first wait.
Engine::Routine CameraMgr::SizeRoutine(float initSize, float targetSize, float changeTime, glm::vec3 targetPos) {
    const glm::vec3 start = GetPos();
    // A zero vector means zoom without moving, so the exact origin cannot be a destination. The y
    // of targetPos is otherwise ignored and the starting y kept.
    const bool moves = targetPos != glm::vec3(0.0f);
    auto apply = [&](float f) {
        for (Engine::Camera* camera : {mCamera, mSceneUICamera})
            if (camera) camera->orthographicSize = initSize + (targetSize - initSize) * f;
        if (moves) ChangePos({start.x + (targetPos.x - start.x) * f, start.y, start.z + (targetPos.z - start.z) * f});
    };
    // A glide of no time is a jump to its end, not a division by zero.
    if (!(changeTime > 0.0f)) {
        apply(1.0f);
        co_return;
    }
    float t = 0.0f;
    while (t < changeTime) {
        t += Engine::Time::deltaTime();
        // Time advances before it is applied, and the clamp makes the last step land on the end:
        // with changeTime 0.25 and frames of 0.1, f runs 0.4, 0.8, 1.
        apply(std::clamp(t / changeTime, 0.0f, 1.0f));
        co_await Engine::NextFrame{};
    }
}

Engine::Transform* CameraMgr::mCameraTrans() const { return mCamera ? mCamera->transform() : nullptr; }

} // namespace Tallow
