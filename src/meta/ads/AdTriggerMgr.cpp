/*
 * Decides when to open the gift window, from a timer and a press counter that share one reset.
 * LogicUpdate and IncClickCount each lead to ShowAd when their limit is reached. ShowAd resets
 * both counts before it tests whether the offer is allowed, so a refused offer also starts a full
 * new wait. Reward and interstitial events reset them too.
 */
#include "meta/ads/AdTriggerMgr.h"

#include "data/DataMgr.h"
#include "framework/events/EventManager.h"
#include "framework/events/game/LGInterShown.h"
#include "framework/events/game/LGRVRewardUser.h"
#include "framework/ui/WindowMgr.h"
#include "meta/ads/NoAdMgr.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace Kiln {

namespace {
// Without an enabled NoAdMgr the answer is false, so offers go on as usual.
bool IsNoAd() { return NoAdMgr::IsEnabled && NoAdMgr::HasInstance() && NoAdMgr::Instance()->IsNoAd(); }
} // namespace

AdTriggerMgr::~AdTriggerMgr() {
    // Init sets the flag after adding the listeners; an instance that never ran Init has none to
    // remove.
    if (!mListening) return;
    Tallow::EventManager::RemoveListener(this, &AdTriggerMgr::OnRewardAD);
    Tallow::EventManager::RemoveListener(this, &AdTriggerMgr::OnInterAD);
}

void AdTriggerMgr::Init() {
    mCurShowAdTime = 0.0f;
    Tallow::EventManager::AddListener(this, &AdTriggerMgr::OnRewardAD);
    Tallow::EventManager::AddListener(this, &AdTriggerMgr::OnInterAD);
    mListening = true;
    IsEnabled = true;
}

void AdTriggerMgr::LogicUpdate() {
    mCurShowAdTime += Engine::Time::deltaTime();
    if (mCurShowAdTime < static_cast<float>(DataMgr::Instance()->TriggerAdAfterSecs)) return;
    mCurShowAdTime = 0.0f;
    ShowAd();
}

void AdTriggerMgr::IncClickCount() {
    ++mClickCount;
    // With a limit of 5, presses one to four return here and the fifth goes on. In the no-adverts
    // state the press count still restarts, but the timer keeps running.
    if (mClickCount < DataMgr::Instance()->TriggerAdAfterClickCount) return;
    mClickCount = 0;
    if (!IsNoAd()) ShowAd();
}

void AdTriggerMgr::ShowAd() {
    ResetTrigger();
    Engine::Log::Info("AdTriggerMgr  ShowInterstitialAD ");
    if (mShouldIgnoreAD && mShouldIgnoreAD()) {
        Engine::Log::Info("AdTriggerMgr IgnoreAD");
        return;
    }
    if (IsNoAd()) return;
    Tallow::WindowMgr::Instance()->OpenWindow("AdHintWindow");
}

void AdTriggerMgr::ResetTrigger() {
    mCurShowAdTime = 0.0f;
    mClickCount = 0;
}

void AdTriggerMgr::OnRewardAD(const Tallow::LGRVRewardUser&) {
    Engine::Log::Info("AdTriggerMgr LGRVRewardUser");
    ResetTrigger();
}

void AdTriggerMgr::OnInterAD(const Tallow::LGInterShown&) {
    Engine::Log::Info("AdTriggerMgr LGInterShown");
    ResetTrigger();
}

} // namespace Kiln
