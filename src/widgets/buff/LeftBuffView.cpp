/*
 * Writes the seconds left into the label as formatted time text.
 */
#include "widgets/buff/LeftBuffView.h"

#include "framework/util/Util.h"

namespace Kiln {

void LeftBuffView::RefreshView(float leftTime) {
    Tallow::Util::SetText(txtLeftTime, "{0}", Tallow::Util::GetTimeDesc(leftTime, true));
}

} // namespace Kiln
