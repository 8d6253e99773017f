#pragma once

#include <functional>

namespace Engine {

enum class AdKind { Rewarded, Interstitial };

// Where an advert network shows its adverts: a full-screen page with a
// countdown of whole seconds before its close button appears. done receives
// true when the player closed it after the countdown, false when it could
// not be shown at all (one already showing).
class IAdScreen {
public:
    virtual ~IAdScreen() = default;
    virtual void ShowAdvert(AdKind kind, int countdownSecs, std::function<void(bool)> done) = 0;
    virtual bool IsShowing() const = 0;
};

} // namespace Engine
