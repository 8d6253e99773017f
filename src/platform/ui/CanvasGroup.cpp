/*
 * Folds the enabled groups from an object up to its root into one state: nested alphas of 0.5 give
 * 0.25.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/GameObject.h"

#include <algorithm>

namespace Engine {

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    Effect e;
    for (const GameObject* o = &object; o; o = o->parent()) {
        const CanvasGroup* g = o->GetComponent<CanvasGroup>();
        if (!g || !g->isActiveAndEnabled()) continue;
        e.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
        e.interactable = e.interactable && g->interactable;
        e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
        // Tested last, so this group's own values still count.
        if (g->ignoreParentGroups) break;
    }
    return e;
}

} // namespace Engine
