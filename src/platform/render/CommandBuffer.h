#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class Material;
class MeshRenderer;

// When a camera runs an attached command list within its frame.
enum class CameraEvent { BeforeImageEffectsOpaque };

// One draw of a renderer's sub-mesh with a material instead of its own.
struct DrawRendererCommand {
    const MeshRenderer* renderer = nullptr;
    const Material* material = nullptr;
    int submesh = 0;
};

// A list of draws a camera runs instead of (or besides) drawing its layers.
// It holds renderers by address: its owner rebuilds it every frame, so a
// renderer that goes away is never drawn from a stale list.
class CommandBuffer {
public:
    std::string name;
    // Run by the drawing just before it reads the list, when set: a list
    // that depends on what is on screen is then made from this frame's view,
    // and only in frames that are drawn (a headless game makes none).
    std::function<void()> refill;

    void Clear() { mCommands.clear(); }
    void DrawRenderer(const MeshRenderer* renderer, const Material* material, int submesh = 0) {
        mCommands.push_back({renderer, material, submesh});
    }
    const std::vector<DrawRendererCommand>& Commands() const { return mCommands; }

private:
    std::vector<DrawRendererCommand> mCommands;
};

} // namespace Engine
