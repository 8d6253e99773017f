/*
 * Offers the enabled languages on a fixed set of buttons taken from the window's template.
 * InitCtrl collects the buttons, InitMsg gives each a handler that knows its index, and Refresh
 * writes the names and the mark. The position of a button in mBtns is also the index of its
 * language in EnabledLanguages, and Refresh and OnClickLang both rely on this.
 */
#include "meta/settings/LanguagesWindow.h"

#include "data/DataMgr.h"
#include "framework/ui/KyButton.h"
#include "framework/util/Util.h"
#include "platform/Log.h"
#include "platform/localization/Localization.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace Kiln {

namespace {

// Goes depth first, taking a child's own button before those below it, so the hierarchy order
// decides which language a button stands for.
void CollectButtons(Engine::GameObject* go, std::vector<Tallow::KyButton*>& out) {
    for (int i = 0; i < go->childCount(); ++i) {
        Engine::GameObject* child = go->GetChild(i);
        if (auto* button = child->GetComponent<Tallow::KyButton>()) out.push_back(button);
        CollectButtons(child, out);
    }
}

Engine::GameObject* Child(Tallow::KyButton* button, std::string_view name) {
    return button->gameObject()->Find(name);
}

} // namespace

void LanguagesWindow::InitCtrl() {
    mBtnClose = FindCtrl<Tallow::KyButton>("Root/BG/mBtnClose");
    mBtnContainer = gameObject()->Find("Root/BG/mBtnContainer");
    if (!mBtnContainer) {
        Engine::Log::Error("window LanguagesWindow: no button container at \"Root/BG/mBtnContainer\"");
        return;
    }
    CollectButtons(mBtnContainer, mBtns);
}

void LanguagesWindow::OnPreOpen() {
    Engine::Log::Info("LanguagesWindow PreOpen");
    Refresh();
}

void LanguagesWindow::InitMsg() {
    if (mBtnClose) mBtnClose->onClick().Add(this, &LanguagesWindow::OnBtnClose);
    // Kept parallel to mBtns: entry i is the handler of button i.
    mBtnHandlers.clear();
    for (size_t i = 0; i < mBtns.size(); ++i) {
        // Captured by value, so each handler keeps its own index after the loop has moved on.
        const int index = static_cast<int>(i);
        mBtnHandlers.push_back(mBtns[i]->onClick().AddCallable([this, index] { OnClickLang(index); }));
    }
}

void LanguagesWindow::ClearMsg() {
    if (mBtnClose) mBtnClose->onClick().Remove(this, &LanguagesWindow::OnBtnClose);
    // A lambda cannot be named again for removal as a member function can, so the stored delegate
    // is used. The second bound covers a call without a preceding InitMsg.
    for (size_t i = 0; i < mBtns.size() && i < mBtnHandlers.size(); ++i) mBtns[i]->onClick().Remove(mBtnHandlers[i]);
    mBtnHandlers.clear();
}

void LanguagesWindow::Refresh() {
    const auto langs = Engine::Localization::Instance().EnabledLanguages();
    Engine::Log::Info("Refresh langs {0}", langs.size());
    const std::string current = DataMgr::Instance()->mLaungue();
    for (size_t i = 0; i < mBtns.size(); ++i) {
        Tallow::KyButton* button = mBtns[i];
        // With ten buttons and seven languages, buttons 0 to 6 are shown and 7 to 9 hidden.
        const bool shown = i < langs.size();
        button->gameObject()->SetActive(shown);
        if (!shown) continue;
        Engine::GameObject* txt = Child(button, "txt");
        // The native names are no terms: each stays in its own script.
        if (Engine::Text* text = txt ? txt->GetComponent<Engine::Text>() : nullptr) text->text = langs[i].ShownName();
        // Set for every shown button, so the mark also leaves the previously chosen language.
        if (Engine::GameObject* mark = Child(button, "mark")) mark->SetActive(langs[i].name == current);
    }
}

void LanguagesWindow::OnClickLang(int index) {
    CloseWindow();
    const auto langs = Engine::Localization::Instance().EnabledLanguages();
    // The list is fetched afresh on the tap, so the index is checked against its present size.
    if (index < 0 || static_cast<size_t>(index) >= langs.size()) return;
    // The line is written as it stands, braces and all.
    Engine::Log::Info("{}", "OnSelectLang {index}=>{langs[index]}");
    DataMgr::Instance()->mLaungue(langs[static_cast<size_t>(index)].name);
}

void LanguagesWindow::OnBtnClose() { CloseWindow(); }

} // namespace Kiln
