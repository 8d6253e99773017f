/*
 * Simulates the loading, showing and rewarding of adverts on a clock that Tick advances. A
 * rewarded advert loads in Tick, is used up by ShowRewarded and ends in OnRewardedClosed, which
 * queues the caller's done for the next Tick. Without a screen that whole path runs inside
 * ShowRewarded. Interstitials share the clock and the screen but need no loading, just a minimum
 * interval.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include "platform/Log.h"
#include "platform/ads/IAdScreen.h"
#include "platform/analytics/AnalyticsService.h"

#include <fmt/format.h>

namespace Engine {

std::string_view AdReadinessName(AdReadiness readiness) {
    switch (readiness) {
    case AdReadiness::Normal: return "normal";
    case AdReadiness::Always: return "ready";
    case AdReadiness::Never: return "never";
    }
    return "normal";
}

SimulatedAdNetwork& SimulatedAdNetwork::Instance() {
    static SimulatedAdNetwork instance;
    return instance;
}

void SimulatedAdNetwork::SetReadiness(AdReadiness readiness) {
    mReadiness = readiness;
    Log::Info("Ads: readiness {}", AdReadinessName(readiness));
}

void SimulatedAdNetwork::Reset() {
    mReadiness = AdReadiness::Normal;
    mLoaded = false;
    mLoadSecs = 0.0f;
    mNow = 0.0;
    mLastInterstitial = -1.0;
    mPendingRewards.clear();
}

void SimulatedAdNetwork::Report(std::string_view what, std::string_view name) const {
    AnalyticsService::Instance().DesignEvent(name.empty() ? fmt::format("Ad:{}", what) : fmt::format("Ad:{}:{}", what, name));
}

void SimulatedAdNetwork::Tick(float secs) {
    mNow += secs;
    // Rewards earned last tick: the notification went out first, as a real
    // network reports before it calls back.
    if (!mPendingRewards.empty()) {
        // The queue is moved out before the callbacks run, so a done that shows another advert can
        // add to mPendingRewards without upsetting this loop. Its reward then waits for the next
        // Tick.
        auto rewards = std::move(mPendingRewards);
        mPendingRewards.clear();
        for (auto& done : rewards)
            if (done) done();
    }
    const bool showing = mScreen && mScreen->IsShowing();
    // Load time stands still while an advert is loaded or on screen, so after a rewarded advert
    // the 3 seconds count from its closing.
    if (mLoaded || showing || mReadiness == AdReadiness::Never) return;
    mLoadSecs += secs;
    if (mLoadSecs < kLoadDelaySecs) return;
    mLoadSecs = 0.0f;
    mLoaded = true;
    Report("Rewarded:Loaded", "");
    if (onRewardedLoaded) onRewardedLoaded();
}

bool SimulatedAdNetwork::IsRewardedReady() const {
    // A showing advert blocks even Always, since the screen takes one at a time.
    if (mScreen && mScreen->IsShowing()) return false;
    switch (mReadiness) {
    case AdReadiness::Always: return true;
    case AdReadiness::Never: return false;
    case AdReadiness::Normal: return mLoaded;
    }
    return false;
}

bool SimulatedAdNetwork::ShowRewarded(const std::string& name, std::function<void()> done) {
    // Reported before the readiness check, so refused requests appear in the events too.
    Report("Rewarded:Request", name);
    if (!IsRewardedReady()) return false;
    // The advert is spent here, before the screen answers; if the screen then fails to show it,
    // the next one still loads from zero.
    mLoaded = false;
    mLoadSecs = 0.0f;
    Report("Rewarded:Show", name);
    if (!mScreen) {
        // Nothing to show it on (a tool or a test without the interface):
        // the advert counts as watched to the end.
        OnRewardedClosed(name, std::move(done), true);
        return true;
    }
    mScreen->ShowAdvert(AdKind::Rewarded, kRewardedSecs,
                        [this, name, done = std::move(done)](bool earned) mutable {
                            OnRewardedClosed(name, std::move(done), earned);
                        });
    return true;
}

void SimulatedAdNetwork::OnRewardedClosed(const std::string& name, std::function<void()> done, bool earned) {
    if (!earned) {
        Report("Rewarded:Failed", name);
        return;
    }
    Report("Rewarded:Reward", name);
    // The notification goes out now while done waits for a Tick, which keeps their order even when
    // this runs inside ShowRewarded.
    if (onRewardEarned) onRewardEarned();
    mPendingRewards.push_back(std::move(done));
}

void SimulatedAdNetwork::ShowInterstitial() {
    Report("Interstitial:Request", "");
    if (mReadiness == AdReadiness::Never) return;
    if (mScreen && mScreen->IsShowing()) return;
    // A negative mLastInterstitial lets the first one through. After one at 10 s, a call at 69 s
    // is refused and one at 70 s shows.
    if (mLastInterstitial >= 0.0 && mNow - mLastInterstitial < kMinInterstitialIntervalSecs) return;
    mLastInterstitial = mNow;
    Report("Interstitial:Show", "");
    if (onInterstitialShown) onInterstitialShown();
    if (mScreen) mScreen->ShowAdvert(AdKind::Interstitial, kInterstitialSecs, [](bool) {});
}

} // namespace Engine
