#pragma once

#include "framework/camera/CtrlMode.h"
#include "framework/singleton/KySceneSingleton.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace Engine {
class Camera;
class GameObject;
class Transform;
} // namespace Engine

namespace Tallow {

// The camera controller. It drives two cameras that always share their
// projection (the scene camera and the one drawing world-space interface),
// both trailing a follow point at a set distance along their viewing
// direction. Pointer drags move the follow point (with a coasting fling) or
// turn the camera, as the control mode says; the game bounds the follow
// point's local X, the axis its floors are stacked along.
//
// The launch sequence calls Init once and LogicUpdate every frame.
class CameraMgr : public KySceneSingleton<CameraMgr> {
public:
    CtrlMode mCtrlMode = CtrlMode::None;
    bool mIsFixedWidth = true;
    Engine::Camera* mSceneUICamera = nullptr;
    Engine::Camera* mCamera = nullptr;
    Engine::Transform* mCameraFollow = nullptr;
    Engine::Transform* mBornedCameraFollow = nullptr;
    bool mOrthographic = false;
    float mOrthographicSize = 8.0f;
    float mFieldOfView = 60.0f;
    // Authored start values; afterwards the current view, recorded every
    // frame so that FixCamera would restore it.
    glm::vec3 mCameraTargetPos{0.0f};
    float mCameraDis = 10.0f;
    glm::vec3 mCameraEuler{0.0f};
    float mCameraBornDis = 0.0f;
    // Bounds of the follow point's local position; only X is enforced.
    glm::vec3 CameraHighest{0.0f};
    glm::vec3 CameraLowest{0.0f};
    glm::vec3 CameraBornPos{0.0f};
    // World units for a drag across the full screen width.
    float mMoveSensitive = 10.0f;
    // World units one notch of a desktop mouse wheel scrolls.
    float mWheelSensitive = 4.0f;
    // Degrees for a drag across the full screen width.
    float mRotateSensitive = 180.0f;
    float mDampTime = 0.05f;
    float mFollowDelay = 0.1f;
    // The authored backdrop; at run time set it through mBackGround(path),
    // which also applies it.
    std::string mBackGroundPath;
    glm::vec4 mBackGroundColor{1.0f, 0.8f, 0.4f, 1.0f};
    float mCameraScale = 1.0f;
    float mCameraOrthScale = 1.0f;
    float mCameraDisScale = 1.0f;
    float mCameraStaticScale = 1.0f;
    float mCameraStaticOrthScale = 1.0f;
    float mCameraStaticDisScale = 1.0f;
    float mScaleStaticTarget = 1.0f;
    float mDelayTime = 0.1f;
    float mScaleVelocity = 0.0f;
    float mCameraBaseDis = 0.0f;
    float mCameraBaseOrth = 0.0f;
    float mCameraBaseFov = 0.0f;
    // Height / width of the screen the authored framing was made for.
    float mStandardRatio = 1.778667f;
    float mLastRatio = 0.0f;
    glm::vec3 mRefFollowVelocity{0.0f};
    glm::vec3 mLastMousePos{0.0f};
    glm::vec3 mMoveDir{0.0f};
    float mMoveSpeed = 0.0f;
    bool mAutoMove = false;

    void Init();
    void LogicUpdate();

    // The follow point's local X is kept within [minX, maxX] by every drag
    // and coast from now on.
    void SetCameraMoveRangeX(float minX, float maxX);

    // The scene camera's backdrop: the resource path of a backdrop template
    // (a CameraBackdrop root with its distant shapes), hung under the scene
    // camera in place of the previous one; empty for the plain colour.
    const std::string& mBackGround() const { return mBackGroundPath; }
    void mBackGround(const std::string& resourcePath);

    // Turns obj to face the way the camera faces (earn texts, world panels).
    void LookCamera(Engine::Transform* obj) const;

    glm::vec3 GetPos() const;
    void ChangePosX(float posX);
    void ChangePos(const glm::vec3& localPos);
    bool IsDeviateTarget(float posX, float offset) const;
    void ResetPos();

    // Dynamic zoom (the tap speed-up); the static zoom below is the scene's.
    void ScaleScene(float multi);
    void ScaleStaticScene(float multi);
    void ScaleStaticSceneByDelay(float multi, float delayTime);
    void ScaleByOrth(float multi);
    void ScaleByDis(float multi);
    void ScaleStaticByOrth(float multi);
    void ScaleStaticByDis(float multi);
    void ResetOrth(float size);
    void ResetFov(float fovDeg);
    void ForceSetDis(float dis) { mCameraBaseDis = dis; }
    void SetCameraFollow(Engine::Transform* follow) { mCameraFollow = follow; }
    void ResetFollow() { mCameraFollow = mBornedCameraFollow; }

    // Screen pixels (origin bottom left) to the world at the follow distance.
    glm::vec3 ScreenToWorldPoint(float x, float y) const;
    void Shake(float secs, float strength);
    // Glides the orthographic size from initSize to targetSize over
    // changeTime seconds, and the follow point's X and Z towards targetPos
    // unless it is the zero vector.
    Engine::RoutineHandle ChangeCameraSize(float initSize, float targetSize, float changeTime,
                                           const glm::vec3& targetPos);

    // Checks the screen's aspect and applies the fixed-width framing; only
    // when the ratio changed, unless forced.
    void RefreshRatio(bool isForce);

    Engine::Camera* Camera() const { return mCamera; }
    Engine::Camera* SceneUICamera() const { return mSceneUICamera; }
    float OrthographicSize() const { return mOrthographicSize; }
    Engine::Transform* mCameraTrans() const;

private:
    void FixCamera();
    void ApplyBackground();
    void MoveStep(float frameSecs);
    void RotateStep();
    void StaticZoomStep(float frameSecs);
    void FollowStep(float frameSecs);
    void MoveCameraFollow(const glm::vec2& drag, float frameSecs);
    void WheelStep(float frameSecs);
    void ChangeCamera(float frameSecs);
    void ApplyOrthographicSize(float size);
    void ApplyFieldOfView(float fovDeg);
    bool CanCtrl() const;
    // The pointer with y upwards, as the drag maths expects.
    glm::vec3 PointerPosition() const;
    Engine::Routine AspectRoutine();
    Engine::Routine SizeRoutine(float initSize, float targetSize, float changeTime, glm::vec3 targetPos);

    Engine::GameObject* mBackGroundObj = nullptr;
    float mMoveSpeedVelocity = 0.0f;
    bool mInited = false;
};

} // namespace Tallow
