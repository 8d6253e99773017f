#pragma once

namespace Tallow {

// The camera's automation values: `get camera x` (the follow point's local
// X, the position along the floor stack), `get camera y`, `get camera z`.
class CameraCommands {
public:
    static void Register();
};

} // namespace Tallow
