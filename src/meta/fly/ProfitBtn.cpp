/*
 * Shows a button for the profit offer while profit is not multiplied, and opens the offer window
 * on a press. The state changes only when RefreshView is called.
 */
#include "meta/fly/ProfitBtn.h"

#include "economy/buff/BufferMgr.h"
#include "framework/ui/KyButton.h"
#include "meta/fly/FlyRewardWindow.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace Kiln {

void ProfitBtn::Awake() {
    // mBound keeps a repeated Awake from adding the handler twice, and tells OnDestroy whether
    // there is one to remove.
    if (btnMain && !mBound) {
        btnMain->onClick().Add(this, &ProfitBtn::OnClick);
        mBound = true;
    }
}

void ProfitBtn::OnDestroy() {
    if (btnMain && mBound) btnMain->onClick().Remove(this, &ProfitBtn::OnClick);
    mBound = false;
}

void ProfitBtn::RefreshView() {
    // A multiplier of exactly 1 means no bonus is active; without a buff manager the offer is
    // shown as well.
    const bool offer = !BufferMgr::HasInstance() || BufferMgr::Instance()->QueryProfitMulti() == 1.0f;
    gameObject()->SetActive(offer);
    if (!offer) return;
    if (btnMain) btnMain->interactable = true;
    if (txtDesc) txtDesc->gameObject()->SetActive(false);
    if (txtLeftTime) txtLeftTime->gameObject()->SetActive(false);
}

void ProfitBtn::OnClick() { FlyRewardWindow::Show(FlyRewardType::Profit); }

} // namespace Kiln
