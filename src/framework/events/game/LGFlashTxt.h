#pragma once

#include "framework/events/GameEvent.h"

#include <string>
#include <utility>

namespace Tallow {

// Shows or hides the flash text for mSecs seconds.
class LGFlashTxt : public GameEvent {
public:
    LGFlashTxt() = default;
    LGFlashTxt(std::string aFlashTxt, bool aIsShow, float aSecs)
        : mFlashTxt(std::move(aFlashTxt)), mIsShow(aIsShow), mSecs(aSecs) {}

    std::string mFlashTxt;
    bool mIsShow = false;
    float mSecs = 0.0f;
};

} // namespace Tallow
