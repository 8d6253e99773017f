#pragma once

#include <glm/vec2.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

class GameObject;
class Painter2D;
class UiDrawList;
struct UiDrawCmd;

// Draws the interface's draw list through the painter, in order: pictures
// and code-drawn shapes (with radial fills), multi-colour texts laid out and
// wrapped in their rectangles, and nested clips. Pictures come as textures
// from `textureFor`, asked for the pixel size the whole picture is drawn at
// (a fill shows only part of it), and are tinted by the element's colour; a
// picture without a texture draws nothing rather than a block of colour.
// Shapes and pictures wholly outside the current clip (the screen, or the
// innermost clip) are left out before they are tessellated or looked up.
// Every element with its children starts a group of the painter (one
// picture the pass may keep).
class UiDrawListPainter {
public:
    using TextureLookup = std::function<uint32_t(const std::string& spritePath, glm::vec2 pixelSize)>;
    // Draws a model step (3D shapes inside a rectangle); without one,
    // models are left out.
    using ModelDraw = std::function<void(const UiDrawCmd& cmd)>;

    UiDrawListPainter(Painter2D& painter, TextureLookup textureFor, ModelDraw modelDraw = {});

    // From command `first` on (those before it already drawn another way).
    void Draw(const UiDrawList& list, size_t first = 0);
    void Draw(const UiDrawCmd& cmd);

private:
    void Quad(const UiDrawCmd& cmd);
    // True when nothing of the element can show inside the current clip.
    bool OutsideClip(const UiDrawCmd& cmd) const;
    void Text(const UiDrawCmd& cmd);
    static bool Within(const GameObject* object, const GameObject* ancestor);

    Painter2D& mPainter;
    TextureLookup mTextureFor;
    ModelDraw mModelDraw;
    int mClipDepth = 0;
};

} // namespace Engine
