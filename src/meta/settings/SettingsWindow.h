#pragma once

#include "framework/reactive/CountDown.h"
#include "framework/ui/BaseWindowWrapper.h"
#include "framework/util/NumberNotation.h"
#include "meta/settings/StatsView.h"

#include <memory>
#include <string_view>

namespace Engine {
class GameObject;
class Image;
class Text;
} // namespace Engine

namespace Tallow {
class KyButton;
class LGEventSettingChange;
} // namespace Tallow

namespace Kiln {

// Sound, music and vibration switches, the way into the language list, the
// number notation and, on its second page, the lifetime statistics. Each
// switch shows its "on" or "off" picture from the stored setting, so it is
// right when the window opens and after every change, wherever it came from.
class SettingsWindow final : public Tallow::BaseWindowWrapper<SettingsWindow> {
public:
    static constexpr float kStatsRefreshSecs = 0.5f;

    Tallow::KyButton* mBtnClose = nullptr;
    // The switches are optional: a template without one leaves it out.
    Tallow::KyButton* mBtnSound = nullptr;
    Engine::Image* mImgSoundOn = nullptr;
    Engine::Image* mImgSoundOff = nullptr;
    Tallow::KyButton* mBtnMusic = nullptr;
    Engine::Image* mImgMusicOn = nullptr;
    Engine::Image* mImgMusicOff = nullptr;
    Tallow::KyButton* mBtnVibration = nullptr;
    Engine::Image* mImgVibrationOn = nullptr;
    Engine::Image* mImgVibrationOff = nullptr;
    Tallow::KyButton* mBtnLanguage = nullptr;
    Engine::Text* txtLanguage = nullptr;

    Tallow::KyButton* mBtnLetters = nullptr;
    Tallow::KyButton* mBtnScientific = nullptr;
    Tallow::KyButton* mBtnEngineering = nullptr;
    Tallow::KyButton* mBtnRate = nullptr;

    Tallow::KyButton* mBtnTabSettings = nullptr;
    Tallow::KyButton* mBtnTabStats = nullptr;
    Engine::GameObject* mGoSettingsPage = nullptr;
    Engine::GameObject* mGoStatsPage = nullptr;
    StatsView mStatsView;
    std::unique_ptr<Tallow::CountDown> mStatsCountDown;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void LogicUpdate() override;

    // Every switch picture, the language and the notation marks.
    void Refresh();
    void ShowStats(bool stats);

private:
    template <typename T>
    T* Optional(std::string_view path);
    void RefreshNotation();

    void OnSettingChange(const Tallow::LGEventSettingChange& evt);
    void OnBtnClose();
    void OnSound();
    void OnMusic();
    void OnVibration();
    void OnLang();
    void OnLetters();
    void OnScientific();
    void OnEngineering();
    void OnRate();
    void OnTabSettings();
    void OnTabStats();
};

} // namespace Kiln
