#pragma once

namespace Engine {
class GameObject;
class Image;
class Text;
} // namespace Engine

namespace Kiln {

class SpinInfo;

// One segment of the wheel: its prize picture and amount, and its angle on
// the wheel in degrees about the view axis.
class SpinView {
public:
    explicit SpinView(Engine::GameObject* item);

    void SetData(const SpinInfo* info, float segmentAngle);
    void Hide();
    // Puts the segment on the rim for the wheel's angle. Interface elements
    // do not rotate, so the turn is drawn by moving each segment round the
    // hub; the rotation is kept on the objects as well.
    void Place(float wheelAngle, float radius) const;

    Engine::GameObject* ItemGO;
    Engine::Image* imgIcon = nullptr;
    Engine::Text* txtCount = nullptr;
    const SpinInfo* spinInfo = nullptr;
    float angle = 0.0f;
};

} // namespace Kiln
