#pragma once

#include <glm/vec3.hpp>

#include <cstdint>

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
    // One frame of a rise its owner steps (see IFlyTxtParent::StepsRises);
    // true once its life is over, when the owner clears it. A text raised in
    // this frame, or one that rises by itself, stays as it is.
    virtual bool StepRise(int64_t /*frame*/) { return false; }
};
