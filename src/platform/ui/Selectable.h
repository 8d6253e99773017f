#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"

#include <glm/vec4.hpp>

namespace Engine {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// A control with visual states. The state colour tints the target graphic
// and fades to a new state over fadeDuration of real time (so a paused game
// still shows its buttons react). Whether it may be used is its own flag and
// the canvas groups above it.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable = true;
    // Null: the graphic on this object.
    Graphic* targetGraphic = nullptr;
    glm::vec4 normalColor{1.0f};
    glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f; // real seconds

    bool IsActive() const { return isActiveAndEnabled(); }
    bool IsInteractable() const;
    bool IsPointerDown() const { return mPointerDown; }
    bool IsPointerInside() const { return mPointerInside; }

    // The state the control should show now.
    SelectionState currentSelectionState() const;
    SelectionState shownState() const { return mShown; }
    // Shows a state, with the colour fade unless instant.
    void DoStateTransition(SelectionState state, bool instant);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    // Re-evaluates the state and fades to it when it changed.
    void EvaluateAndTransition();
    Graphic* Target() const;
    glm::vec4 ColourOf(SelectionState state) const;

private:
    bool mPointerDown = false;
    bool mPointerInside = false;
    bool mHasShown = false;
    bool mWasInteractable = true;
    SelectionState mShown = SelectionState::Normal;
    glm::vec4 mFadeFrom{1.0f};
    glm::vec4 mFadeTo{1.0f};
    float mFadeElapsed = 0.0f;
    float mFadeSecs = 0.0f;
};

} // namespace Engine
