/*
 * Runs the settings window with its two pages, the settings and the statistics. InitCtrl finds the
 * controls, InitMsg and ClearMsg attach and detach the handlers, and OnPreOpen returns to the
 * first page and draws it. Taps on the switches and notation buttons only write to DataMgr; the
 * controls are redrawn by Refresh when LGEventSettingChange arrives, so a change made elsewhere
 * shows up in the same way. The statistics are drawn by mStatsView, on entering their page and
 * then on a countdown.
 */
#include "meta/settings/SettingsWindow.h"

#include "data/DataMgr.h"
#include "framework/events/EventManager.h"
#include "framework/events/game/LGEventSettingChange.h"
#include "framework/ui/KyButton.h"
#include "framework/ui/WindowMgr.h"
#include "framework/util/Util.h"
#include "meta/settings/LanguagesWindow.h"
#include "meta/settings/RateMgr.h"
#include "platform/Log.h"
#include "platform/localization/Localization.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace Kiln {

namespace {

// Both prefixes end in a slash because control paths are appended directly: "rowSound/mBtnSound"
// becomes "Root/BG/mGoSettingsPage/rowSound/mBtnSound".
constexpr const char* kPage = "Root/BG/mGoSettingsPage/";
constexpr const char* kChoices = "Root/BG/mGoSettingsPage/rowNotation/Choices/";
// The number each notation button shows itself with.
constexpr double kSample = 12345.0;

// Switches the whole object and not just the picture; a control absent from the template is
// skipped.
void SetActive(Engine::Image* image, bool on) {
    if (image) image->gameObject()->SetActive(on);
}

void SetActive(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// The "on" picture for a true flag, the "off" one otherwise.
void ShowSwitch(Tallow::KyButton* button, Engine::Image* on, Engine::Image* off, bool flag) {
    // No button means the row is not in use, so its pictures are left alone.
    if (!button) return;
    SetActive(on, flag);
    SetActive(off, !flag);
}

// Expects a child named "mark" under the button; SetActive ignores a button without one.
void Mark(Tallow::KyButton* button, bool selected) {
    if (button) SetActive(button->gameObject()->Find("mark"), selected);
}

void SetSample(Tallow::KyButton* button, Tallow::ShortText sample) {
    if (!button) return;
    Engine::GameObject* go = button->gameObject()->Find("txtSample");
    Tallow::Util::SetText(go ? go->GetComponent<Engine::Text>() : nullptr, "{0}", sample);
}

} // namespace

// Finds a control that the template may leave out: the result is null and nothing is logged here.
// The sound, music, vibration and language rows use it, and the code that handles them tests for
// null.
template <typename T>
T* SettingsWindow::Optional(std::string_view path) {
    Engine::GameObject* go = gameObject()->Find(path);
    return go ? go->GetComponent<T>() : nullptr;
}

void SettingsWindow::InitCtrl() {
    const std::string page = kPage;
    mBtnClose = FindCtrl<Tallow::KyButton>("Root/BG/mBtnClose");
    mBtnSound = Optional<Tallow::KyButton>(page + "rowSound/mBtnSound");
    mImgSoundOn = Optional<Engine::Image>(page + "rowSound/mBtnSound/mImgSoundOn");
    mImgSoundOff = Optional<Engine::Image>(page + "rowSound/mBtnSound/mImgSoundOff");
    mBtnMusic = Optional<Tallow::KyButton>(page + "rowMusic/mBtnMusic");
    mImgMusicOn = Optional<Engine::Image>(page + "rowMusic/mBtnMusic/mImgMusicOn");
    mImgMusicOff = Optional<Engine::Image>(page + "rowMusic/mBtnMusic/mImgMusicOff");
    mBtnVibration = Optional<Tallow::KyButton>(page + "rowVibration/mBtnVibration");
    mImgVibrationOn = Optional<Engine::Image>(page + "rowVibration/mBtnVibration/mImgVibrationOn");
    mImgVibrationOff = Optional<Engine::Image>(page + "rowVibration/mBtnVibration/mImgVibrationOff");
    mBtnLanguage = Optional<Tallow::KyButton>(page + "rowLanguage/mBtnLanguage");
    txtLanguage = Optional<Engine::Text>(page + "rowLanguage/mBtnLanguage/txtLanguage");
    // The notation buttons sit one level deeper than the other controls, in the choices of their
    // row.
    const std::string choices = kChoices;
    mBtnLetters = FindCtrl<Tallow::KyButton>(choices + "mBtnLetters");
    mBtnScientific = FindCtrl<Tallow::KyButton>(choices + "mBtnScientific");
    mBtnEngineering = FindCtrl<Tallow::KyButton>(choices + "mBtnEngineering");
    mBtnRate = FindCtrl<Tallow::KyButton>(page + "mBtnRate");
    mBtnTabSettings = FindCtrl<Tallow::KyButton>("Root/BG/Tabs/mBtnTabSettings");
    mBtnTabStats = FindCtrl<Tallow::KyButton>("Root/BG/Tabs/mBtnTabStats");
    mGoSettingsPage = gameObject()->Find("Root/BG/mGoSettingsPage");
    mGoStatsPage = gameObject()->Find("Root/BG/mGoStatsPage");
    // The view finds its parts through this window, so it is bound here, before ShowStats can ask
    // it to refresh on opening.
    mStatsView.Bind(*this);
    RegLifecyle(&mStatsView);
    // The callback holds this window's pointer, and the window owns the countdown. It does not run
    // by itself: LogicUpdate has to tick it.
    mStatsCountDown = std::make_unique<Tallow::CountDown>(kStatsRefreshSecs, [this] { mStatsView.Refresh(); },
                                                          "SettingsStats");
}

// Each opening starts on the settings page.
void SettingsWindow::OnPreOpen() {
    // Besides choosing the page, this sets the tab marks, which Refresh does not touch.
    ShowStats(false);
    Refresh();
}

void SettingsWindow::InitMsg() {
    // Without this listener a tap on a switch would change the setting while the window kept
    // showing the old state.
    Tallow::EventManager::AddListener(this, &SettingsWindow::OnSettingChange);
    if (mBtnClose) mBtnClose->onClick().Add(this, &SettingsWindow::OnBtnClose);
    if (mBtnSound) mBtnSound->onClick().Add(this, &SettingsWindow::OnSound);
    if (mBtnMusic) mBtnMusic->onClick().Add(this, &SettingsWindow::OnMusic);
    if (mBtnVibration) mBtnVibration->onClick().Add(this, &SettingsWindow::OnVibration);
    if (mBtnLanguage) mBtnLanguage->onClick().Add(this, &SettingsWindow::OnLang);
    if (mBtnLetters) mBtnLetters->onClick().Add(this, &SettingsWindow::OnLetters);
    if (mBtnScientific) mBtnScientific->onClick().Add(this, &SettingsWindow::OnScientific);
    if (mBtnEngineering) mBtnEngineering->onClick().Add(this, &SettingsWindow::OnEngineering);
    if (mBtnRate) mBtnRate->onClick().Add(this, &SettingsWindow::OnRate);
    if (mBtnTabSettings) mBtnTabSettings->onClick().Add(this, &SettingsWindow::OnTabSettings);
    if (mBtnTabStats) mBtnTabStats->onClick().Add(this, &SettingsWindow::OnTabStats);
}

// Takes off exactly what InitMsg put on. A button added to one list must be added to the other,
// otherwise its handler would outlast the pairing.
void SettingsWindow::ClearMsg() {
    Tallow::EventManager::RemoveListener(this, &SettingsWindow::OnSettingChange);
    if (mBtnClose) mBtnClose->onClick().Remove(this, &SettingsWindow::OnBtnClose);
    if (mBtnSound) mBtnSound->onClick().Remove(this, &SettingsWindow::OnSound);
    if (mBtnMusic) mBtnMusic->onClick().Remove(this, &SettingsWindow::OnMusic);
    if (mBtnVibration) mBtnVibration->onClick().Remove(this, &SettingsWindow::OnVibration);
    if (mBtnLanguage) mBtnLanguage->onClick().Remove(this, &SettingsWindow::OnLang);
    if (mBtnLetters) mBtnLetters->onClick().Remove(this, &SettingsWindow::OnLetters);
    if (mBtnScientific) mBtnScientific->onClick().Remove(this, &SettingsWindow::OnScientific);
    if (mBtnEngineering) mBtnEngineering->onClick().Remove(this, &SettingsWindow::OnEngineering);
    if (mBtnRate) mBtnRate->onClick().Remove(this, &SettingsWindow::OnRate);
    if (mBtnTabSettings) mBtnTabSettings->onClick().Remove(this, &SettingsWindow::OnTabSettings);
    if (mBtnTabStats) mBtnTabStats->onClick().Remove(this, &SettingsWindow::OnTabStats);
}

void SettingsWindow::LogicUpdate() {
    // Ticks only while the statistics are on show, so the hidden page is not redrawn.
    if (mStatsCountDown && mGoStatsPage && mGoStatsPage->activeSelf()) mStatsCountDown->Tick();
}

void SettingsWindow::Refresh() {
    // Everything is read from DataMgr at each call; the window keeps no copy of a setting that
    // could grow stale.
    const DataMgr& data = *DataMgr::Instance();
    ShowSwitch(mBtnSound, mImgSoundOn, mImgSoundOff, data.mSound());
    ShowSwitch(mBtnMusic, mImgMusicOn, mImgMusicOff, data.mMusic());
    ShowSwitch(mBtnVibration, mImgVibrationOn, mImgVibrationOff, data.mVibration());
    // The stored name may match no known language; the label then shows that stored name as it is.
    const Engine::LanguageInfo* lang = Engine::Localization::Instance().FindLanguage(data.mLaungue());
    Tallow::Util::SetText(txtLanguage, "{0}", lang ? lang->ShownName() : data.mLaungue());
    RefreshNotation();
}

void SettingsWindow::RefreshNotation() {
    using N = Tallow::NumberNotation;
    // Called without an argument mNotation reads the setting, and with one, as in the notation
    // handlers below, it writes it.
    const N notation = DataMgr::Instance()->mNotation();
    Mark(mBtnLetters, notation == N::Letters);
    Mark(mBtnScientific, notation == N::Scientific);
    Mark(mBtnEngineering, notation == N::Engineering);
    // Each button formats the same 12345 by its own notation, whichever one is chosen, so the
    // player can compare all three before picking.
    SetSample(mBtnLetters, Tallow::Util::ShortStr(kSample, false));
    SetSample(mBtnScientific, Tallow::Util::ScientificStr(kSample, false));
    SetSample(mBtnEngineering, Tallow::Util::EngineeringStr(kSample, false));
}

// The two pages and the two tab marks are set from one flag, so exactly one page is switched on:
// true hides the settings and shows the statistics.
void SettingsWindow::ShowStats(bool stats) {
    SetActive(mGoSettingsPage, !stats);
    SetActive(mGoStatsPage, stats);
    Mark(mBtnTabSettings, !stats);
    Mark(mBtnTabStats, stats);
    if (stats) {
        // Drawn at once, because the countdown has not ticked while the page was hidden and its
        // figures may be old.
        mStatsView.Refresh();
        // Restarted after the draw, so that time left over from an earlier visit does not trigger
        // another one early.
        if (mStatsCountDown) mStatsCountDown->Reset();
    }
}

// The event's content is not used: whichever setting changed, the whole settings page is read
// again.
void SettingsWindow::OnSettingChange(const Tallow::LGEventSettingChange&) { Refresh(); }

void SettingsWindow::OnBtnClose() { CloseWindow(); }
void SettingsWindow::OnSound() { DataMgr::Instance()->ToggleSound(); }
void SettingsWindow::OnMusic() { DataMgr::Instance()->ToggleMusic(); }
void SettingsWindow::OnVibration() { DataMgr::Instance()->ToggleVibration(); }

void SettingsWindow::OnLang() {
    Engine::Log::Info("OnLang");
    // Opens the language list without closing this window; the language label is redrawn by the
    // next Refresh.
    LanguagesWindow::OpenWindow();
}

// The marks are not moved here; RefreshNotation places them from the stored value, so they show
// what was really saved.
void SettingsWindow::OnLetters() { DataMgr::Instance()->mNotation(Tallow::NumberNotation::Letters); }
void SettingsWindow::OnScientific() { DataMgr::Instance()->mNotation(Tallow::NumberNotation::Scientific); }
void SettingsWindow::OnEngineering() { DataMgr::Instance()->mNotation(Tallow::NumberNotation::Engineering); }

// The player asked to rate, so the store flow comes at once, without the
// prompt that asks whether they would like to.
void SettingsWindow::OnRate() { RateMgr::ShowRate(); }

void SettingsWindow::OnTabSettings() { ShowStats(false); }
// Tapping the tab while its page is already open redraws the figures and restarts the countdown.
void SettingsWindow::OnTabStats() { ShowStats(true); }

} // namespace Kiln
