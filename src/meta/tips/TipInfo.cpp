/*
 * Wraps one table record as a pending tip with a fresh id; each getter returns null unless the
 * variant holds its own record type, so a caller can ask without checking tipType first.
 */
#include "meta/tips/TipInfo.h"

#include "data/DataMgr.h"

namespace Kiln {

TipInfo::TipInfo(TipType type, const std::string& iconStr, Record data)
    : mTipID(DataMgr::NewDynamicID()), tipType(type), TipSprite("Icons/" + iconStr), mData(data) {}

const RefTipGift* TipInfo::Gift() const {
    const auto* p = std::get_if<const RefTipGift*>(&mData);
    return p ? *p : nullptr;
}

const RefTipGuide* TipInfo::Guide() const {
    const auto* p = std::get_if<const RefTipGuide*>(&mData);
    return p ? *p : nullptr;
}

const RefTipNew* TipInfo::News() const {
    const auto* p = std::get_if<const RefTipNew*>(&mData);
    return p ? *p : nullptr;
}

} // namespace Kiln
