#pragma once

#include "meta/tips/TipType.h"

#include <string>
#include <variant>

namespace Kiln {

class RefTipGift;
class RefTipGuide;
class RefTipNew;

// One pending tip: what the tip row shows and the window it opens gets.
class TipInfo {
public:
    using Record = std::variant<const RefTipGift*, const RefTipGuide*, const RefTipNew*>;

    TipInfo(TipType type, const std::string& iconStr, Record data);

    const RefTipGift* Gift() const;
    const RefTipGuide* Guide() const;
    const RefTipNew* News() const;

    int mTipID;     // unique within the run
    TipType tipType;
    // The icon's picture path under the game's pictures, "Icons/" + the
    // record's IconStr.
    std::string TipSprite;
    bool canUse = true;
    Record mData;
};

} // namespace Kiln
