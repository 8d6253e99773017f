#pragma once

#include <functional>
#include <string>

namespace Engine {

// What the game asks of an advert network. Notifications and the done
// callback arrive on the main loop, never inside a frame's own logic of
// someone else.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    // A rewarded advert is loaded and can be shown now.
    virtual bool IsRewardedReady() const = 0;
    // Plays a rewarded advert named name. done runs once, after the reward
    // notification, only when the player earned the reward; false when no
    // advert could be shown (done is then dropped).
    virtual bool ShowRewarded(const std::string& name, std::function<void()> done) = 0;
    // Shows an interstitial when one is loaded and the network's minimum
    // interval has passed; otherwise nothing. Returns at once.
    virtual void ShowInterstitial() = 0;

    std::function<void()> onRewardedLoaded;
    std::function<void()> onRewardEarned;
    std::function<void()> onInterstitialShown;
};

} // namespace Engine
