/*
 * Runs the game-wide services that sit on top of the shared data base: saving, ids, the tap
 * speed-up, analytics milestones and adverts. Init binds the number notation, picks an advert
 * network, creates the save timer and subscribes to the progress events; LogicUpdate then drives
 * the timer and the speed-up each frame. Progress events and the timer both end in SaveData, which
 * flushes the store. Advert requests go out through the network, and its callbacks come back here
 * to be rebroadcast as game events. The destructor undoes the bindings because they hold pointers
 * to this object.
 */
#include "data/DataMgr.h"

#include "framework/events/EventManager.h"
#include "framework/events/game/LGEventFactoryUnlock.h"
#include "framework/events/game/LGEventFactoryUpLevel.h"
#include "framework/events/game/LGEventFloorUnlock.h"
#include "framework/events/game/LGEventGameSave.h"
#include "framework/events/game/LGInterShown.h"
#include "framework/events/game/LGRVLoadSucceed.h"
#include "framework/events/game/LGRVRewardUser.h"
#include "data/AnalyticsEventName.h"
#include "framework/util/FrameworkUtil.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/analytics/AnalyticsService.h"

#include <algorithm>
#include <cstdint>

namespace Kiln {

using Tallow::EventManager;

DataMgr::~DataMgr() {
    // Unbinds only while the binding still points at this object's field, so a notation bound
    // later by another owner survives.
    if (FrameworkUtil::BoundNotation() == &mShownNotation) FrameworkUtil::BindNotation(nullptr);
    // The game never destroys it, but a test or a rebuilt scene may: the bus
    // must not keep calling a dead object.
    if (mAdNetwork) {
        mAdNetwork->onRewardedLoaded = nullptr;
        mAdNetwork->onRewardEarned = nullptr;
        mAdNetwork->onInterstitialShown = nullptr;
    }
    // The flag is set at the end of Init, so an object that was never initialised has nothing to
    // remove.
    if (!mListening) return;
    EventManager::RemoveListener<Tallow::LGEventFactoryUnlock>(this, &DataMgr::OnFactoryUnlock);
    EventManager::RemoveListener<Tallow::LGEventFactoryUpLevel>(this, &DataMgr::OnFactoryUpLevel);
    EventManager::RemoveListener<Tallow::LGEventFloorUnlock>(this, &DataMgr::OnFloorUnlock);
    EventManager::RemoveListener<Tallow::LGEventGameSave>(this, &DataMgr::OnGameSave);
}

void DataMgr::Init(const std::string& resDir) {
    BaseDataMgr::Init(resDir);
    if (!mMaxItemID) mMaxItemID = std::make_unique<Tallow::IntCfgKey>("Global_MaxItemID", 0);
    if (!mKeyNotation) {
        mKeyNotation = std::make_unique<Tallow::EnumCfgKey<Tallow::NumberNotation>>("Global_Notation",
                                                                                   Tallow::NumberNotation::Letters);
        // A stored number that names no notation reads as the letters.
        mShownNotation = Tallow::EnumName(mKeyNotation->Val()) ? mKeyNotation->Val() : Tallow::NumberNotation::Letters;
    }
    // The address is bound, not a copy, so mNotation can change what is shown by assigning the
    // field.
    FrameworkUtil::BindNotation(&mShownNotation);
    // The simulated network is chosen and wired only while no network is set. A second Init finds
    // the pointer filled and leaves the callbacks alone.
    if (!mAdNetwork) {
        mAdNetwork = &Engine::SimulatedAdNetwork::Instance();
        mAdNetwork->onRewardedLoaded = [this] { OnRVLoadSucceedEvent(); };
        mAdNetwork->onRewardEarned = [this] { OnRVRewardUserEvent(); };
        mAdNetwork->onInterstitialShown = [this] { OnInterShownEvent(); };
    }
    if (!mSaveDataCountDown) {
        mSaveDataCountDown = std::make_unique<Tallow::CountDown>(kSavePeriodSecs, [this] { SaveData(); }, "SaveData");
    }
    // Adding a known handler again is ignored by the bus, so a second Init
    // does not save twice per event.
    EventManager::AddListener<Tallow::LGEventFactoryUnlock>(this, &DataMgr::OnFactoryUnlock);
    EventManager::AddListener<Tallow::LGEventFactoryUpLevel>(this, &DataMgr::OnFactoryUpLevel);
    EventManager::AddListener<Tallow::LGEventFloorUnlock>(this, &DataMgr::OnFloorUnlock);
    EventManager::AddListener<Tallow::LGEventGameSave>(this, &DataMgr::OnGameSave);
    mListening = true;
}

void DataMgr::LogicUpdate() {
    BaseDataMgr::LogicUpdate();
    // Only the simulated network gets its time from here; a network set by a host is not ticked by
    // this class.
    if (mAdNetwork == &Engine::SimulatedAdNetwork::Instance())
        Engine::SimulatedAdNetwork::Instance().Tick(Engine::Time::deltaTime());
    UpdateTouchSpeed(Engine::Time::deltaTime());
    if (mSaveDataCountDown) mSaveDataCountDown->Tick();
}

void DataMgr::mNotation(Tallow::NumberNotation notation) {
    if (!mKeyNotation) {
        Engine::Log::Warning("DataMgr set the notation before Init ignored");
        return;
    }
    // The key and the shown copy both change before the broadcast, so a listener that reads the
    // notation in its handler sees the new one.
    mKeyNotation->Val(notation);
    mShownNotation = notation;
    Tallow::EventManager::Broadcast(Tallow::LGEventSettingChange(mKeyNotation->Key()));
}

// Works on the store alone: fields in memory, such as the shown notation and the dynamic id
// counter, keep their values.
void DataMgr::ClearData() { Tallow::LocalSave::DeleteAll(); }

void DataMgr::SaveData() {
    Engine::Log::Info("DataMgr SaveData");
    // A failed flush is logged by the store and its changes stay pending for
    // the next save.
    Tallow::LocalSave::Flush();
}

int DataMgr::NewItemID() {
    // Before Init there is no counter to advance, so the call returns 0 and stores nothing. Ids of
    // a new game start at 1, which keeps 0 distinct from them.
    if (!RequireInit("NewItemID")) return 0;
    // Computed unsigned: past the largest int it wraps like a 32-bit counter
    // instead of being undefined.
    const int next = static_cast<int>(static_cast<uint32_t>(mMaxItemID->Val()) + 1u);
    // The stored value is the last id given out, so a stored 41 yields 42 now and 43 on the next
    // call.
    mMaxItemID->Val(next);
    return next;
}

int DataMgr::NewDynamicID() {
    const int id = _mDynamicID();
    // The setter wraps the counter before it can hold the largest int, so id + 1 never overflows:
    // after handing out 2147483646 it stores 0.
    _mDynamicID(id + 1);
    return id;
}

float DataMgr::GetSpace(char c) const {
    const auto has = [c](const std::vector<char>& chars) {
        return std::find(chars.begin(), chars.end(), c) != chars.end();
    };
    // The half-width list is tested first, so a character in both lists counts as half. With the
    // defaults '.' gives 1.0, '1' gives 2.75 and a '7', being in neither list, gives 3.0.
    if (has(mHalfStr)) return mHalfWidth;
    if (has(mFullStr)) return mFullWidth;
    return mDoubleWidth;
}

// Sets the acceleration instead of adding to it, so several taps in one frame act like one tap.
void DataMgr::AddTouchAcc() { mTouchAcc = Touch_MaxAcc; }

void DataMgr::UpdateTouchSpeed(float frameSecs) {
    // A tap sets full acceleration; it runs down to zero in a third of a
    // second and then turns into full deceleration, so the speed-up is a
    // short burst that decays back to normal speed.
    mTouchAcc -= frameSecs * Touch_MaxAcc * 3.0f;
    // Falling below zero jumps straight to full deceleration. With the defaults and frames of 0.1
    // s, a tap's 5 becomes 3.5, 2.0, 0.5 and then -5, while the speed goes from 1.0 to 1.35, 1.55,
    // 1.6 and back to 1.1.
    if (mTouchAcc < 0.0f) mTouchAcc = Touch_MinAcc;
    mTouchAcc = std::clamp(mTouchAcc, Touch_MinAcc, Touch_MaxAcc);
    // Deceleration continues while nobody taps; the lower bound of 1.0 is what holds the speed at
    // normal.
    mTouchSpeed = std::clamp(mTouchSpeed + mTouchAcc * frameSecs, 1.0f, Touch_MaxSpeed);
    // Maps the speed to a slight zoom: with a maximum of 2, speed 1 gives scale 1.0 and speed 2
    // gives 1.05.
    if (mEnableScaleScene && mScaleScene) mScaleScene((mTouchSpeed - 1.0f) * 0.1f / Touch_MaxSpeed + 1.0f);
}

// The four report methods send an analytics event and nothing else; they neither save nor notify
// the game.
void DataMgr::ReportFactoryUnlock(int facID) {
    Engine::AnalyticsService::Instance().DesignEvent(AnalyticsEventName::FactoryUnlock(facID));
}

void DataMgr::ReportFloorUnlock(int facID, int floorNum) {
    Engine::AnalyticsService::Instance().DesignEvent(AnalyticsEventName::FloorUnlock(facID, floorNum));
}

void DataMgr::ReportFloorPrestigeUp(int facID, int floorNum, int level) {
    Engine::AnalyticsService::Instance().DesignEvent(AnalyticsEventName::PrestigeUp(facID, floorNum, level));
}

void DataMgr::ReportFactoryUpLevel(int facID, int level) {
    Engine::AnalyticsService::Instance().DesignEvent(AnalyticsEventName::FactoryUpLevel(facID, level));
}

bool DataMgr::IsRewardADReady() { return mAdNetwork && mAdNetwork->IsRewardedReady(); }

void DataMgr::ShowRewardAD(CommonAdType type, std::function<void()> done) {
    Engine::Log::Info("commonAdType:{0}", Tallow::EnumToText(type));
    // Recorded before the network is asked, because OnRVRewardUserEvent reads it when the reward
    // arrives.
    mLastRewardADType = type;
    ResetPacing();
    // The reward's sound as it is paid, whichever way it comes.
    done = [this, paid = std::move(done)] {
        // The wrapper captures this object and plays the sound before paying. An empty callback
        // still gets the sound.
        PlaySound("Sound/reward");
        if (paid) paid();
    };
    // A no-ads player is paid inside this call, before it returns, and the network is not touched.
    if (IsNoAd()) {
        if (done) done();
        return;
    }
    // The callback is moved only once an advert is ready. If the network then refuses to show it,
    // control falls through to the same toast as when none was loaded.
    if (IsRewardADReady() && mAdNetwork->ShowRewarded(Tallow::EnumToText(type), std::move(done))) return;
    Tip("Please wait, AD not ready");
}

void DataMgr::ShowIntertitialAd() {
    Engine::Log::Info("DataMgr  ShowInterstitialAD ");
    // Pacing restarts even when the no-ads check below ends the request.
    ResetPacing();
    if (IsNoAd()) return;
    if (mAdHooks.IsDebug && mAdHooks.IsDebug()) ShowIntertitialMsg();
    if (mAdNetwork) mAdNetwork->ShowInterstitial();
}

int DataMgr::CommonAD2LimitCount(CommonAdType type) const {
    auto it = mCommonAd2CountDict.find(type);
    // A reason without its own entry uses the default, 10 unless the scene changes it.
    return it == mCommonAd2CountDict.end() ? mDefaultAdLimitCount : it->second;
}

bool DataMgr::IsNoAdCapReached(CommonAdType type) const {
    if (!IsNoAd()) return false;
    const int used = mAdHooks.NoAdUsedCount ? mAdHooks.NoAdUsedCount(type) : 0;
    // The limit itself counts as reached: with a cap of 10, nine uses give false and ten give
    // true. Without a counting hook the use count is 0.
    return used >= CommonAD2LimitCount(type);
}

void DataMgr::ShowIntertitialMsg() {
    Tip(IsNoAd() ? Strings.DebugForNoIntertitialAd : Strings.DebugForIntertitialAd);
}

void DataMgr::Tip(const std::string& text) const {
    if (mAdHooks.ShowTip) mAdHooks.ShowTip(text);
}

void DataMgr::ResetPacing() const {
    if (mAdHooks.ResetPacing) mAdHooks.ResetPacing();
}

void DataMgr::OnRVLoadSucceedEvent() {
    Engine::Log::Info("DataMgr OnRVLoadSucceedEvent");
    EventManager::Broadcast(Tallow::LGRVLoadSucceed());
}

void DataMgr::OnRVRewardUserEvent() {
    Engine::Log::Info("DataMgr LGRVRewardUser");
    // Carries the reason of the latest request, since the network's callback itself brings none.
    EventManager::Broadcast(Tallow::LGRVRewardUser(mLastRewardADType));
}

void DataMgr::OnInterShownEvent() {
    Engine::Log::Info("DataMgr OnInterShownEvent");
    EventManager::Broadcast(Tallow::LGInterShown());
}

// These four handlers ignore the event's contents and flush at once, without restarting the
// periodic timer.
void DataMgr::OnFactoryUnlock(const Tallow::LGEventFactoryUnlock&) { SaveData(); }
void DataMgr::OnFactoryUpLevel(const Tallow::LGEventFactoryUpLevel&) { SaveData(); }
void DataMgr::OnFloorUnlock(const Tallow::LGEventFloorUnlock&) { SaveData(); }
void DataMgr::OnGameSave(const Tallow::LGEventGameSave&) { SaveData(); }

} // namespace Kiln
