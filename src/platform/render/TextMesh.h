#pragma once

#include "platform/scene/Component.h"

#include <glm/vec4.hpp>

#include <string>

namespace Engine {

// A short text hanging in the world at the object's position (earn texts,
// in-world labels). It always faces the screen and keeps its pixel size; the
// backend draws it centred on the projected point, over the 3D and under the
// interface.
class TextMesh final : public Component {
public:
    std::string text;
    float fontSize = 32.0f; // pixels
    glm::vec4 color{1.0f};
    // A soft dark copy under the text, for light or busy backgrounds.
    bool shadow = true;

    ~TextMesh() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // In the live list the render list reads.
    bool mListed = false;
};

} // namespace Engine
