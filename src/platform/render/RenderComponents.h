#pragma once

namespace Engine {

// Registers MeshRenderer and TextMesh with their template fields. Explicit,
// like every registration, so the order is known; calling it twice is
// harmless.
class RenderComponents {
public:
    static void Register();
};

} // namespace Engine
