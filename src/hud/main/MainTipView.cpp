/*
 * Turns ShowTip messages into buttons in the tip row, reusing idle ones before cloning the
 * template. Bind must find the template first, since without it no new button can be made. Views
 * stay in mTipViewList after their tip ends, ready for the next.
 */
#include "hud/main/MainTipView.h"

#include "framework/send/Send.h"
#include "framework/ui/BaseWindow.h"
#include "meta/tips/TipBtnView.h"
#include "meta/tips/TipInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/templates/ObjectCloner.h"

#include <string>

namespace Kiln {

void MainTipView::Bind(Tallow::BaseWindow& w) {
    mTipItemTemplate = w.FindCtrl<TipBtnView>("Root/Tips/tipRoot/mTipItemTemplate");
    // The template serves only as a source for clones, so it is kept hidden.
    if (mTipItemTemplate) mTipItemTemplate->gameObject()->SetActive(false);
}

void MainTipView::InitMsg() { Tallow::Send::RegisterMsg(Tallow::SendType::ShowTip, this, &MainTipView::OnShowTip); }

void MainTipView::ClearMsg() { Tallow::Send::UnregisterMsg(Tallow::SendType::ShowTip, this, &MainTipView::OnShowTip); }

TipBtnView* MainTipView::GetTipView() {
    // Searched from the newest: if views 0 and 2 are idle, 2 is taken.
    for (auto it = mTipViewList.rbegin(); it != mTipViewList.rend(); ++it)
        if (!(*it)->IsShowing()) return *it;
    if (!mTipItemTemplate) return nullptr;
    Engine::GameObject* source = mTipItemTemplate->gameObject();
    Engine::GameObject* clone = Engine::ObjectCloner::Clone(*source, source->parent());
    TipBtnView* view = clone ? clone->GetComponent<TipBtnView>() : nullptr;
    if (!view) return nullptr;
    // Named by place in the list, so automation can press "TipBtn_0".
    clone->name("TipBtn_" + std::to_string(mTipViewList.size()));
    mTipViewList.push_back(view);
    return view;
}

// Follows the order of the row's children, not of mTipViewList, and leaves out the template.
std::vector<TipBtnView*> MainTipView::ShownViews() const {
    std::vector<TipBtnView*> shown;
    if (!mTipItemTemplate) return shown;
    Engine::GameObject* row = mTipItemTemplate->gameObject()->parent();
    for (int i = 0; row && i < row->childCount(); ++i) {
        TipBtnView* view = row->GetChild(i)->GetComponent<TipBtnView>();
        if (view && view != mTipItemTemplate && view->IsShowing()) shown.push_back(view);
    }
    return shown;
}

void MainTipView::OnShowTip(const std::vector<std::any>& args) {
    if (args.empty()) return;
    // The argument must hold exactly a TipInfo*; another type gives null, and the message is
    // ignored like one with a null tip.
    TipInfo* const* tip = std::any_cast<TipInfo*>(&args[0]);
    if (!tip || !*tip) return;
    if (TipBtnView* view = GetTipView()) view->Show(**tip);
}

} // namespace Kiln
