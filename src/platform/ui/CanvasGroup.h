#pragma once

#include "platform/motion/IAlphaTarget.h"
#include "platform/scene/Component.h"

namespace Engine {

// Opacity and input for a whole subtree. Alphas multiply down the tree;
// blocksRaycasts false lets the pointer pass through the subtree to what lies
// below; interactable false keeps the subtree's controls from receiving input
// (they still cover what lies below). ignoreParentGroups stops the effect of
// the groups above.
class CanvasGroup final : public Component, public IAlphaTarget {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float Alpha() const override { return alpha; }
    void Alpha(float value) override { alpha = value; }

    // The combined state of the groups on and above an object.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const GameObject& object);
};

} // namespace Engine
