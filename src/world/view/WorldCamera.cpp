/*
 * Passes three static calls on to the camera controller singleton, asking HasInstance before each
 * Instance; a call made while there is none is dropped and not replayed later.
 */
#include "world/view/WorldCamera.h"

#include "framework/camera/CameraMgr.h"

void WorldCamera::SetMoveRangeX(float minValue, float maxValue) {
    if (Tallow::CameraMgr::HasInstance()) Tallow::CameraMgr::Instance()->SetCameraMoveRangeX(minValue, maxValue);
}

void WorldCamera::LookCamera(Engine::Transform* obj) {
    if (Tallow::CameraMgr::HasInstance()) Tallow::CameraMgr::Instance()->LookCamera(obj);
}

void WorldCamera::SetBackGround(const std::string& backdrop) {
    if (Tallow::CameraMgr::HasInstance()) Tallow::CameraMgr::Instance()->mBackGround(backdrop);
}
