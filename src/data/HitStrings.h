#pragma once

#include <string>

namespace Kiln {

// Developer notices shown by the advert layer in test builds.
struct HitStrings {
    std::string DebugForRewardAD = "Show Reward AD";
    std::string DebugForNoRewardAD = "No Reward AD";
    std::string DebugForIntertitialAd = "Show Intertitial AD";
    std::string DebugForNoIntertitialAd = "No Intertitial AD";
};

} // namespace Kiln
