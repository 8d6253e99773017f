#pragma once

#include <cstdint>

namespace Tallow {

// The notices of the broadcast channel. 11 to 15 are reserved.
enum class SendType : int32_t {
    LoadingProgress = 1,
    UnlockAllView = 2,
    SpeedBoostOpen = 3,
    BuffChange = 4,
    AutoCollectOpen = 5,
    ShowTip = 6,
    ShowFlyReward = 7,
    ShowFlyBtn = 8,
    ResearchRefresh = 9,
    FactoryChange = 10,
};

} // namespace Tallow
