#include "widgets/buff/TopBuffView.h"

#include "framework/util/Util.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace Kiln {

void TopBuffView::RefreshView(float leftTime, float maxTime) {
    Tallow::Util::SetText(txtLeftTime, "{0}", Tallow::Util::GetTimeDesc(leftTime, true));
    // A buff without a length shows an empty bar rather than a division by 0.
    if (imgProgress) imgProgress->fillAmount = maxTime > 0.0f ? std::clamp(leftTime / maxTime, 0.0f, 1.0f) : 0.0f;
}

} // namespace Kiln
