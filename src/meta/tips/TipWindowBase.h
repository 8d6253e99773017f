#pragma once

namespace Kiln {

class TipInfo;

// What every tip window does with its tip: it keeps the tip's id (the
// manager owns the tip) and releases the tip when it closes, whichever way
// it is closed, so the tip stops counting as pending.
class TipWindowBase {
public:
    static constexpr int kNoTip = -1; // tip ids start at 0
    // The pending tip shown, or null once it is released.
    TipInfo* Tip() const;
    // Holds the tip, releasing another one held before.
    void HoldTip(const TipInfo& tip);
    void ReleaseTip();

    int mTipID = kNoTip;
};

} // namespace Kiln
