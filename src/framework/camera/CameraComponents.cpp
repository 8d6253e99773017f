/*
 * Binds field names to members of the camera controller and the painted backdrop, so that
 * templates can fill in both. The strings are what a template refers to, so changing one breaks
 * the templates that use it, while a renamed member only needs its pointer changed here.
 */
#include "framework/camera/CameraComponents.h"

#include "framework/camera/CameraBackdrop.h"
#include "framework/camera/CameraMgr.h"
#include "platform/camera/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Transform.h"

namespace Tallow {

void CameraComponents::Register() {
    using Engine::FieldHint;
    // The key mBackGround fills mBackGroundPath, because CameraMgr has a method of the shorter
    // name. Values set here reach the engine cameras when CameraMgr::Init runs FixCamera and
    // ApplyBackground.
    Engine::ComponentRegistry::Register<CameraMgr>("CameraMgr")
        .Field("mCtrlMode", &CameraMgr::mCtrlMode)
        .Field("mIsFixedWidth", &CameraMgr::mIsFixedWidth)
        .Field("mSceneUICamera", &CameraMgr::mSceneUICamera)
        .Field("mCamera", &CameraMgr::mCamera)
        .Field("mCameraFollow", &CameraMgr::mCameraFollow)
        .Field("mOrthographic", &CameraMgr::mOrthographic)
        .Field("mOrthographicSize", &CameraMgr::mOrthographicSize)
        .Field("mFieldOfView", &CameraMgr::mFieldOfView)
        .Field("mCameraTargetPos", &CameraMgr::mCameraTargetPos)
        .Field("mCameraDis", &CameraMgr::mCameraDis)
        .Field("mCameraEuler", &CameraMgr::mCameraEuler)
        .Field("CameraHighest", &CameraMgr::CameraHighest)
        .Field("CameraLowest", &CameraMgr::CameraLowest)
        .Field("mMoveSensitive", &CameraMgr::mMoveSensitive)
        .Field("mWheelSensitive", &CameraMgr::mWheelSensitive)
        .Field("mRotateSensitive", &CameraMgr::mRotateSensitive)
        .Field("mDampTime", &CameraMgr::mDampTime)
        .Field("mFollowDelay", &CameraMgr::mFollowDelay)
        .Field("mBackGround", &CameraMgr::mBackGroundPath)
        .Field("mBackGroundColor", &CameraMgr::mBackGroundColor, FieldHint::Colour)
        .Field("mStandardRatio", &CameraMgr::mStandardRatio)
        .Field("mDelayTime", &CameraMgr::mDelayTime);
    // CameraMgr::ApplyBackground copies both colours to the camera once, right after it
    // instantiates the backdrop.
    Engine::ComponentRegistry::Register<CameraBackdrop>("CameraBackdrop")
        .Field("skyTop", &CameraBackdrop::skyTop, FieldHint::Colour)
        .Field("skyBottom", &CameraBackdrop::skyBottom, FieldHint::Colour);
}

} // namespace Tallow
