#pragma once

namespace Kiln {

// What the first scene holds when the game starts: the camera rig, the
// interface root and the launcher, which brings up everything else.
class FirstScene {
public:
    static constexpr const char* kUIRootPath = "Kiln/UI/UIRootTwoD";
    static constexpr const char* kCameraRigPath = "Kiln/Scene/CameraRig";

    static void Build();
};

} // namespace Kiln
