#pragma once

#include "platform/routine/RoutineHandle.h"
#include "platform/scene/Component.h"
#include "world/fx/IFlyTxtChild.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}
class IFlyTxtParent;

// An earn text built from 3D glyph objects of the pool folder "Num", laid
// out left to right by the glyph widths of the global data.
class Txt3DModule final : public Engine::Component, public IFlyTxtChild {
public:
    static constexpr float kLifeSecs = 2.0f;

    std::string mPreStr = "+";
    IFlyTxtParent* OnClear = nullptr;
    std::vector<Engine::GameObject*> mDynamicTxtGOs;
    std::string mText;

    void SetData(double gain, IFlyTxtParent* clearAction);
    void ClearData() override;
    glm::vec3 TextPosition() const override;
    void Hold(bool held) override;

    // The glyph template of one character: "dot" for ".", else itself;
    // empty for a space, which gets no object.
    static std::string GlyphName(char c);

private:
    Engine::Routine RemoveLater();

    Engine::RoutineHandle mRemoval;
};
