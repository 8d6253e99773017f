/*
 * Keeps enabled projectors in the live list that GatherProjectors reads, and lends their settings
 * to a CameraView so that projector and camera matrices come from the same code.
 */
#include "platform/render/Projector.h"

#include "platform/camera/CameraView.h"
#include "platform/render/LiveList.h"
#include "platform/scene/Transform.h"

namespace Engine {

glm::mat4 Projector::ViewProjection() const {
    CameraView view;
    view.orthographic = orthographic;
    view.orthographicSize = orthographicSize;
    view.fieldOfViewDeg = fieldOfView;
    view.nearClip = nearClipPlane;
    view.farClip = farClipPlane;
    view.position = transform()->position();
    view.rotation = transform()->rotation();
    // A square picture: the projection's aspect is 1.
    view.ScreenSize(1, 1);
    return view.ProjectionMatrix() * view.ViewMatrix();
}

// Leaves the list here as well, since a pointer to a freed projector must not stay in it.
Projector::~Projector() { LiveList<Projector>::Remove(this, mListed); }

void Projector::OnEnable() { LiveList<Projector>::Add(this, mListed); }

void Projector::OnDisable() { LiveList<Projector>::Remove(this, mListed); }

} // namespace Engine
