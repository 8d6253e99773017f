#pragma once

namespace Kiln {

// The start-up hook the application calls once, before the first scene.
class Init {
public:
    static constexpr unsigned kRandomSeed = 2199032;

    static void OnBeforeSceneLoadRuntimeMethod();
};

} // namespace Kiln
