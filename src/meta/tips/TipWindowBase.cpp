#include "meta/tips/TipWindowBase.h"

#include "meta/tips/TipMgr.h"

namespace Kiln {

TipInfo* TipWindowBase::Tip() const {
    if (mTipID == kNoTip || !TipMgr::HasInstance()) return nullptr;
    return TipMgr::Instance()->TipInfoOfID(mTipID);
}

void TipWindowBase::HoldTip(const TipInfo& tip) {
    // A tip already on show goes back first: opening over it must not leave
    // it pending for ever.
    if (mTipID != tip.mTipID) ReleaseTip();
    mTipID = tip.mTipID;
}

void TipWindowBase::ReleaseTip() {
    if (TipInfo* tip = Tip()) TipMgr::Instance()->ReleaseTipInfo(tip);
    mTipID = kNoTip;
}

} // namespace Kiln
