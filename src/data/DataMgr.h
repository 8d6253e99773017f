#pragma once

#include "framework/reactive/CountDown.h"
#include "framework/save/IntCfgKey.h"
#include "data/BaseDataMgr.h"
#include "data/CommonAdType.h"
#include "data/FlyRewardType.h"
#include "data/HitStrings.h"

#include <glm/vec3.hpp>

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class IAdNetwork;
}

namespace Tallow {
class LGEventFactoryUnlock;
class LGEventFactoryUpLevel;
class LGEventFloorUnlock;
class LGEventGameSave;
} // namespace Tallow

namespace Kiln {

// The game's global data: the shared base plus item ids, the periodic save,
// the tap speed-up, the analytics milestones and the tuning values the scene
// sets for the other managers. The launcher calls Init once and LogicUpdate
// every frame.
class DataMgr : public BaseDataMgr<DataMgr> {
public:
    static constexpr float kSavePeriodSecs = 60.0f;
    // The dynamic id counter never holds this value: writing it stores 0.
    static constexpr int kDynamicIDWrap = 2147483647;

    DataMgr() = default;
    ~DataMgr() override;

    void Init(const std::string& resDir) override;
    // Play time, then the tap speed-up, then one tick of the save timer.
    void LogicUpdate() override;
    void ClearData() override;

    // Flushes the preferences store to disk.
    void SaveData();

    // 1 for the first id of a new game; persisted.
    int NewItemID();
    // Unique within a run only; wraps from 2147483646 to 0.
    static int NewDynamicID();
    static int _mDynamicID() { return sDynamicID; }
    static void _mDynamicID(int value) { sDynamicID = value == kDynamicIDWrap ? 0 : value; }

    // Layout width of one character of the scene-space earn texts.
    float GetSpace(char c) const;

    // A tap on the scene: full acceleration, which then decays (LogicUpdate).
    void AddTouchAcc();

    void ReportFactoryUnlock(int facID);
    void ReportFloorUnlock(int facID, int floorNum);
    void ReportFloorPrestigeUp(int facID, int floorNum, int level);
    void ReportFactoryUpLevel(int facID, int level);

    // The advert service every feature requests adverts through.
    // A rewarded advert is loaded and may be shown now.
    bool IsRewardADReady();
    // Requests a rewarded advert for a reason; done runs once when the reward
    // is earned (at once, with no advert, for a no-ads player), never when
    // no advert is shown. Not ready: the "not ready" toast, done dropped.
    void ShowRewardAD(CommonAdType type, std::function<void()> done);
    // An interstitial, fire and forget; none for a no-ads player.
    void ShowIntertitialAd();
    // The no-ads per-day cap of a reason.
    int CommonAD2LimitCount(CommonAdType type) const;
    // Whether a no-ads player has used up today's advert-free rewards of a
    // reason: the reward buttons then offer no advert path.
    bool IsNoAdCapReached(CommonAdType type) const;
    bool IsNoAdActive() const { return IsNoAd(); }

    // The developer toast telling whether an interstitial would be shown.
    void ShowIntertitialMsg();

    // What the advert service needs from the layers above: the no-ads
    // state, the pacing reset, the toast and the developer switch. Empty
    // members answer "no" and do nothing.
    struct AdHooks {
        std::function<bool()> IsNoAd;
        std::function<void()> ResetPacing;
        std::function<void(const std::string&)> ShowTip;
        std::function<bool()> IsDebug;
        // For the reward buttons: a press counts towards the gift pacing;
        // advert-free rewards of a no-ads player are counted per reason.
        std::function<void()> CountRewardPress;
        std::function<int(CommonAdType)> NoAdUsedCount;
        std::function<void(CommonAdType)> CountNoAdUse;
    };
    AdHooks mAdHooks;
    // The network adverts come from; the simulated one unless a host sets
    // another before Init.
    Engine::IAdNetwork* mAdNetwork = nullptr;

    // What the advert layer calls when the network reports: each logs its
    // line and raises the game event.
    void OnRVLoadSucceedEvent();
    void OnRVRewardUserEvent();
    void OnInterShownEvent();

    std::unique_ptr<Tallow::IntCfgKey> mMaxItemID;
    std::unique_ptr<Tallow::CountDown> mSaveDataCountDown;
    // The purpose of the last rewarded advert requested, boxed with its own
    // enumeration type; empty when none was.
    std::any mLastRewardADType;
    float mTouchAcc = -5.0f;

    // The camera controller's dynamic zoom; called every frame with the
    // scale while mEnableScaleScene. Set by the camera controller.
    std::function<void(float)> mScaleScene;

    // Tuning values, set in the scene; these are the defaults.
    HitStrings Strings;
    std::string Sprite_Coin = "Kiln/Icons/coin";
    std::string Sprite_Diamond = "Kiln/Icons/diamond";
    std::string Sprite_Silver;
    int MaxShowFlyTime = 60;
    int MaxAdBtnSecs = 15;
    std::vector<FlyRewardType> FlyRewardTypes{FlyRewardType::AddHero, FlyRewardType::Boost, FlyRewardType::Coin,
                                              FlyRewardType::Profit};
    float FlyCashRewardMinSeconds = 60.0f;
    float FlyCashRewardMaxSeconds = 90.0f;
    int TriggerAdAfterSecs = 120;
    int TriggerAdAfterClickCount = 20;
    int64_t OfflineRewardMinSeconds = 60;
    int64_t OfflineRewardMaxSeconds = 300;
    float OfflineRewardDefaultMulti = 0.1f;
    int MaxAutoCollectSecs = 60;
    float IntervalOfAutoCollectSecs = 0.5f;
    int MaxProfitSecs = 60;
    float MAX_BOOST_TIME = 60.0f;
    bool mIsShowFlyTxt = true;
    bool mUse3DFlyTxt = false;
    std::vector<char> mHalfStr{'.', 'i'};
    float mHalfWidth = 1.0f;
    std::vector<char> mFullStr{'1'};
    float mFullWidth = 2.75f;
    std::vector<char> mDoubleStr{'m'};
    float mDoubleWidth = 3.0f;
    bool mShowDecimal = false;
    glm::vec3 FlyEarnTxtOffset{0.0f, 0.8f, 0.0f};
    float FlyEarnTxtRandom = 0.2f;
    float FlyTxtBaseScale = 0.1f;
    float FlyTxtMultiByLevel = 0.01f;
    float CameraMultiByLevel = 0.3f;
    int mDefaultAdLimitCount = 10;
    std::map<CommonAdType, int> mCommonAd2CountDict;
    bool mEnableDiamond = false;
    bool mEnableScaleScene = true;
    float mTouchSpeed = 1.0f;
    float Touch_MaxSpeed = 2.0f;
    float Touch_MinAcc = -5.0f;
    float Touch_MaxAcc = 5.0f;

private:
    void UpdateTouchSpeed(float frameSecs);
    void OnFactoryUnlock(const Tallow::LGEventFactoryUnlock& evt);
    void OnFactoryUpLevel(const Tallow::LGEventFactoryUpLevel& evt);
    void OnFloorUnlock(const Tallow::LGEventFloorUnlock& evt);
    void OnGameSave(const Tallow::LGEventGameSave& evt);

    void Tip(const std::string& text) const;
    bool IsNoAd() const { return mAdHooks.IsNoAd && mAdHooks.IsNoAd(); }
    void ResetPacing() const;

    bool mListening = false;
    static inline int sDynamicID = 0;
};

} // namespace Kiln
