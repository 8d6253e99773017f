#pragma once

#include "platform/ads/IAdNetwork.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class IAdScreen;

// How readily the simulated network has adverts: as a real one would (a
// rewarded advert loads a few seconds after start and after each one shown),
// always, or never. Tests and automation force the last two.
enum class AdReadiness { Normal, Always, Never };

std::string_view AdReadinessName(AdReadiness readiness);

// A local stand-in for an advert network. Adverts play on the attached
// screen; every request, show and reward is an analytics event
// ("Ad:<Kind>:<what>:<name>"), so a session's advert traffic can be read
// back from analytics.jsonl. Driven by Tick with game seconds.
class SimulatedAdNetwork final : public IAdNetwork {
public:
    static constexpr float kLoadDelaySecs = 3.0f;
    static constexpr int kRewardedSecs = 5;
    static constexpr int kInterstitialSecs = 1;
    static constexpr float kMinInterstitialIntervalSecs = 60.0f;

    static SimulatedAdNetwork& Instance();

    void AttachScreen(IAdScreen* screen) { mScreen = screen; }
    IAdScreen* Screen() const { return mScreen; }

    AdReadiness Readiness() const { return mReadiness; }
    void SetReadiness(AdReadiness readiness);

    // Loads adverts, hands out earned rewards one tick after the reward
    // notification.
    void Tick(float secs);

    bool IsRewardedReady() const override;
    bool ShowRewarded(const std::string& name, std::function<void()> done) override;
    void ShowInterstitial() override;

    // Back to a fresh start: nothing loaded, nothing pending, normal readiness.
    void Reset();

private:
    void Report(std::string_view what, std::string_view name) const;
    void OnRewardedClosed(const std::string& name, std::function<void()> done, bool earned);

    IAdScreen* mScreen = nullptr;
    AdReadiness mReadiness = AdReadiness::Normal;
    bool mLoaded = false;
    float mLoadSecs = 0.0f;
    double mNow = 0.0;
    double mLastInterstitial = -1.0; // game seconds; negative: none yet
    std::vector<std::function<void()>> mPendingRewards;
};

} // namespace Engine
