#pragma once

#include "framework/singleton/LogicSingleton.h"

#include <functional>

namespace Tallow {
class LGInterShown;
class LGRVRewardUser;
} // namespace Tallow

namespace Kiln {

// The pacing of the coin gift: after TriggerAdAfterSecs of play or
// TriggerAdAfterClickCount reward-button presses without any advert
// activity, the gift window opens. Every advert request, reward and
// interstitial starts both counts again.
class AdTriggerMgr : public Tallow::LogicSingleton<AdTriggerMgr> {
public:
    static inline bool IsEnabled = false;

    using ShouldIgnoreAD = std::function<bool()>;
    ShouldIgnoreAD mShouldIgnoreAD;
    float mCurShowAdTime = 0.0f;
    int mClickCount = 0;

    ~AdTriggerMgr() override;
    void Init() override;
    void LogicUpdate() override;
    void IncClickCount();
    void ShowAd();
    void ResetTrigger();
    bool IsIgnoreAD() const { return mShouldIgnoreAD ? mShouldIgnoreAD() : false; }

    void OnRewardAD(const Tallow::LGRVRewardUser& evt);
    void OnInterAD(const Tallow::LGInterShown& evt);

private:
    bool mListening = false;
};

} // namespace Kiln
