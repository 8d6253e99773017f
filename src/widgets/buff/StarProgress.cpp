/*
 * Lights the stars of the steps reached and fills the bar towards the next one.
 */
#include "widgets/buff/StarProgress.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"

namespace Kiln {

// Either part may be unset and is then skipped. With step 2 and five slots, slots 0 and 1 are lit
// and 2 to 4 are dark; a step beyond the slot count just lights them all.
void StarProgress::SetData(int step, float stepProgress) {
    if (mImgStepProgress) mImgStepProgress->fillAmount = stepProgress;
    if (!mStars) return;
    Engine::GameObject* stars = mStars->gameObject();
    for (int i = 0; i < stars->childCount(); ++i) {
        Engine::GameObject* slot = stars->GetChild(i);
        // A slot without a child has no star to switch.
        if (slot->childCount() > 0) slot->GetChild(0)->SetActive(i < step);
    }
}

} // namespace Kiln
