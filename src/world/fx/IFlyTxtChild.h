#pragma once

#include <glm/vec3.hpp>

// A rising earn text that its owner can remove at once.
class IFlyTxtChild {
public:
    virtual ~IFlyTxtChild() = default;
    virtual void ClearData() = 0;
    // Where it hangs now, in world space.
    virtual glm::vec3 TextPosition() const = 0;
    // Stands still (or goes on) with the world it rises from, which is not
    // its parent.
    virtual void Hold(bool held) = 0;
};
