/*
 * Shows the button with its time left, or hides the whole object when there is none.
 */
#include "widgets/buff/LeftTimeBtn.h"

#include "framework/util/Util.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace Kiln {

void LeftTimeBtn::SetLeftTime(float secs) {
    // Only exactly 0 hides the button, so a caller counting down must clamp at 0: at -0.1 it would
    // still be shown.
    if (secs == 0.0f) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    Tallow::Util::SetText(txtLeftTime, "{0}", Tallow::Util::GetTimeDesc(secs, true));
}

} // namespace Kiln
