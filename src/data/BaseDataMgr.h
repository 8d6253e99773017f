#pragma once

#include "framework/core/Event.h"
#include "framework/events/EventManager.h"
#include "framework/events/game/LGDiamondChange.h"
#include "framework/events/game/LGEventSettingChange.h"
#include "framework/save/BoolCfgKey.h"
#include "framework/save/DoubleCfgKey.h"
#include "framework/save/IntCfgKey.h"
#include "framework/save/LocalSave.h"
#include "framework/save/StringCfgKey.h"
#include "framework/singleton/KySceneSingleton.h"
#include "framework/sound/SoundMgr.h"
#include "framework/ui/KyButton.h"
#include "data/GameStatus.h"
#include "data/GameStatusData.h"
#include "data/GameStatusExtension.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/haptics/HapticsService.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Kiln {

// The global data every game on the framework keeps: settings, diamonds,
// guide step, play time and the game status. The keys are created in Init,
// not at construction, so they read the store as it is when the launcher
// starts the logic. Before Init the readers answer the defaults and the
// writers are refused with a warning, so nothing reaches the store early.
template <typename T>
class BaseDataMgr : public Tallow::KySceneSingleton<T> {
public:
    static constexpr size_t kMaxStatusHistory = 20;

    virtual void Init(const std::string& resDir) {
        Engine::HapticsService::Instance().Init();
        mProjectShortName = resDir;
        if (mKeySound) {
            // Handlers may hold on to the keys' change events; a second Init
            // keeps the keys rather than destroying what they observe.
            Engine::Log::Warning("DataMgr Init called again; keeping the keys already read");
            inited = true;
            return;
        }
        mKeySound = std::make_unique<Tallow::BoolCfgKey>("Global_Sound", true);
        mKeyMusic = std::make_unique<Tallow::BoolCfgKey>("Global_Music", true);
        mKeyVibration = std::make_unique<Tallow::BoolCfgKey>("Global_Vibration", true);
        mKeyLanguage = std::make_unique<Tallow::StringCfgKey>("Global_Lauguage", "English");
        ApplyLanguage(mKeyLanguage->Val());
        mKeyPlaySeconds = std::make_unique<Tallow::DoubleCfgKey>("Global_PlaySeconds", 0.0, Tallow::kAmountBounds);
        mKeyDiamond = std::make_unique<Tallow::DoubleCfgKey>("Global_Diamond", 0.0, Tallow::kAmountBounds);
        mKeyGuideLevel = std::make_unique<Tallow::IntCfgKey>("Global_GuideLevel", 1);
        Tallow::KyButton::SetClickFeedback([this] { PlaySound("Sound/click"); });
        inited = true;
    }
    ~BaseDataMgr() override { Tallow::KyButton::SetClickFeedback({}); }

    // Deletes every entry of the store. The values in memory stay; the next
    // start reads the defaults.
    virtual void ClearData() { Tallow::LocalSave::DeleteAll(); }

    virtual void LogicUpdate() { UpdatePlayTime(Engine::Time::deltaTime()); }

    std::string ProjectResPath(std::string_view path) const {
        std::string out = mProjectShortName;
        out += '/';
        out += path;
        return out;
    }

    bool mSound() const { return mKeySound ? mKeySound->Val() : true; }
    bool mMusic() const { return mKeyMusic ? mKeyMusic->Val() : true; }
    bool mVibration() const { return mKeyVibration ? mKeyVibration->Val() : true; }
    void ToggleSound() { Toggle(mKeySound.get(), "ToggleSound"); }
    // Off stops the music at once; on again plays the last one asked for.
    void ToggleMusic() {
        Toggle(mKeyMusic.get(), "ToggleMusic");
        if (!mKeyMusic || !Tallow::SoundMgr::HasInstance()) return;
        if (!mMusic()) Tallow::SoundMgr::Instance()->StopMusic();
        else if (!mMusicPath.empty()) PlayMusicLoop(mMusicPath);
    }
    void ToggleVibration() { Toggle(mKeyVibration.get(), "ToggleVibration"); }

    std::string mLaungue() const { return mKeyLanguage ? mKeyLanguage->Val() : std::string("English"); }
    void mLaungue(const std::string& language) {
        if (!RequireInit("set the language")) return;
        mKeyLanguage->Val(language);
        ApplyLanguage(language);
        Tallow::EventManager::Broadcast(Tallow::LGEventSettingChange(mKeyLanguage->Key()));
    }

    int mGuideLevel() const { return mKeyGuideLevel ? mKeyGuideLevel->Val() : 1; }
    // Advances the guide only from the step it names, so a step can never be
    // skipped by an action the player did early.
    void TriggerGuide(int conditionLevel) {
        if (!RequireInit("TriggerGuide")) return;
        if (conditionLevel != mKeyGuideLevel->Val()) return;
        mKeyGuideLevel->Val(conditionLevel + 1);
    }

    // Total play time in seconds, in whole steps of _interval.
    double mPlaySeconds() const { return mKeyPlaySeconds ? mKeyPlaySeconds->Val() : 0.0; }

    double mDiamond() const { return mKeyDiamond ? mKeyDiamond->Val() : 0.0; }
    // Negative to spend. No bound check: callers compare with mDiamond first.
    void AddDiamond(double val) {
        if (!RequireInit("AddDiamond")) return;
        mKeyDiamond->Val(mKeyDiamond->Val() + val);
        OnDiamondChange0.Invoke();
        Tallow::EventManager::Broadcast(Tallow::LGDiamondChange());
    }

    void PlaySound(const std::string& name) {
        if (mSound()) PlaySoundEffect(ProjectResPath(name));
    }
    void PlayMusic(const std::string& name) {
        mMusicPath = ProjectResPath(name);
        if (mMusic()) PlayMusicLoop(mMusicPath);
    }

    void PlayVibrate(Engine::HapticPreset preset) {
        if (mVibration()) Engine::HapticsService::Instance().Play(preset);
    }
    void LightImpact() { PlayVibrate(Engine::HapticPreset::LightImpact); }
    void MediumImpact() { PlayVibrate(Engine::HapticPreset::MediumImpact); }
    void HeavyImpact() { PlayVibrate(Engine::HapticPreset::HeavyImpact); }

    GameMainStatus mStatus() const { return _mGameStatus; }
    GameSubStatus mSubStatus() const {
        return _mSubGameStatuses.empty() ? GameSubStatus::Idle : _mSubGameStatuses.back();
    }

    void ChangeStatus(GameSubStatus subStatus) {
        const GameSubStatus oldSub = mSubStatus();
        if (subStatus == oldSub) return;
        ApplyStatus(oldSub, subStatus);
    }

    // Goes back to the previous sub status, which is pushed again; Ready when
    // none is left. The change is judged against the status being left, not
    // against the entry uncovered by the pop: that entry is the target, so
    // comparing with it would never change anything and would leave the
    // main status of the popped entry in place.
    void PopStatus() {
        const GameSubStatus left = mSubStatus();
        if (!_mSubGameStatuses.empty()) _mSubGameStatuses.pop_back();
        const GameSubStatus target = _mSubGameStatuses.empty() ? GameSubStatus::Ready : _mSubGameStatuses.back();
        if (target != left) {
            ApplyStatus(left, target);
        } else if (_mSubGameStatuses.empty()) {
            // Popping the only Ready: it stays the current status.
            _mSubGameStatuses.push_back(target);
        }
    }

    std::unique_ptr<Tallow::BoolCfgKey> mKeySound;
    // The music last asked for, played again when music is switched back on.
    std::string mMusicPath;
    std::unique_ptr<Tallow::BoolCfgKey> mKeyMusic;
    std::unique_ptr<Tallow::BoolCfgKey> mKeyVibration;
    // The key name is misspelt in every saved game; it stays so.
    std::unique_ptr<Tallow::StringCfgKey> mKeyLanguage;
    float _interval = 1.0f;     // play-time step, seconds
    float _intervalTime = 0.0f; // seconds accumulated towards the next step
    std::unique_ptr<Tallow::DoubleCfgKey> mKeyPlaySeconds;
    std::unique_ptr<Tallow::IntCfgKey> mKeyGuideLevel;
    Tallow::Event<> OnDiamondChange0;
    std::unique_ptr<Tallow::DoubleCfgKey> mKeyDiamond;
    std::string mProjectShortName;
    bool inited = false;
    GameMainStatus _mGameStatus = GameMainStatus::Idle;
    std::vector<GameSubStatus> _mSubGameStatuses; // back() is the current sub status
    Tallow::Event<GameStatusData> ActGameStatusChange;

    // Hands the language to the localization package. Attach it before Init
    // (which applies the stored language), or apply mLaungue() when
    // attaching later; without it the language is only stored.
    std::function<void(const std::string&)> mApplyLanguage;

protected:
    // Adds whole steps only; the remainder waits for later frames. A frame
    // longer than one step (a slow machine, a headless run with a big time
    // step) adds every step it covers, so play time never falls behind the
    // time actually played.
    void UpdatePlayTime(float frameSecs) {
        if (!mKeyPlaySeconds || !(_interval > 0.0f)) return;
        _intervalTime += frameSecs;
        if (!(_intervalTime > _interval)) return;
        double steps = std::floor(static_cast<double>(_intervalTime) / _interval);
        // Strictly more than a step is needed, so an exact multiple keeps
        // its last step for the next frame.
        if (steps * _interval >= _intervalTime) steps -= 1.0;
        _intervalTime = static_cast<float>(_intervalTime - steps * _interval);
        mKeyPlaySeconds->Val(mKeyPlaySeconds->Val() + steps * _interval);
    }

    bool RequireInit(const char* what) const {
        if (mKeySound) return true;
        Engine::Log::Warning("DataMgr {} before Init ignored", what);
        return false;
    }

private:
    void ApplyStatus(GameSubStatus oldSub, GameSubStatus subStatus) {
        const GameMainStatus oldMain = _mGameStatus;
        const GameMainStatus newMain = GameStatusExtension::ToGameStatus(subStatus);
        Engine::Log::Info("DataMgr ChangeStatus {0}=>{1} {2}=>{3}", Tallow::EnumToText(oldMain),
                          Tallow::EnumToText(newMain), Tallow::EnumToText(oldSub), Tallow::EnumToText(subStatus));
        _mGameStatus = newMain;
        _mSubGameStatuses.push_back(subStatus);
        // The history only serves going back a few steps; a long one is
        // dropped rather than kept growing.
        if (_mSubGameStatuses.size() > kMaxStatusHistory) {
            _mSubGameStatuses.clear();
            _mSubGameStatuses.push_back(subStatus);
        }
        ActGameStatusChange.Invoke(GameStatusData(oldMain, newMain, subStatus));
    }

    void Toggle(Tallow::BoolCfgKey* key, const char* what) {
        if (!RequireInit(what)) return;
        key->Val(!key->Val());
        Tallow::EventManager::Broadcast(Tallow::LGEventSettingChange(key->Key()));
    }

    void ApplyLanguage(const std::string& language) {
        if (mApplyLanguage) mApplyLanguage(language);
    }

    void PlaySoundEffect(const std::string& path) { Tallow::SoundMgr::Instance()->PlaySound(path); }
    void PlayMusicLoop(const std::string& path) { Tallow::SoundMgr::Instance()->PlayMusic(path); }
};

} // namespace Kiln
