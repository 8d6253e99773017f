#pragma once

namespace Tallow {

// Registers the camera controller with the component registry, so that the
// camera rig template can name it and set its fields.
class CameraComponents {
public:
    static void Register();
};

} // namespace Tallow
