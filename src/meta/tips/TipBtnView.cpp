/*
 * Shows one pending tip as a button and routes its press to the window for its type. Show keeps
 * only the id, and OnClick asks TipMgr for the tip again, so a tip dropped in the meantime opens
 * nothing. Either way the press hides the button and forgets the id.
 */
#include "meta/tips/TipBtnView.h"

#include "data/DataMgr.h"
#include "framework/ui/KyButton.h"
#include "meta/tips/TipGiftWindow.h"
#include "meta/tips/TipGoldItemWindow.h"
#include "meta/tips/TipGuideWindow.h"
#include "meta/tips/TipMgr.h"
#include "meta/tips/TipNewsWindow.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "refdata/tables/tips/RefTipGift.h"

namespace Kiln {

void TipBtnView::Awake() {
    // mBound keeps a second Awake from adding the handler twice, and lets OnDestroy remove only
    // what was added.
    if (btnTip && !mBound) {
        btnTip->onClick().Add(this, &TipBtnView::OnClick);
        mBound = true;
    }
}

void TipBtnView::OnDestroy() {
    if (btnTip && mBound) btnTip->onClick().Remove(this, &TipBtnView::OnClick);
    mBound = false;
}

bool TipBtnView::IsShowing() const { return gameObject()->activeSelf(); }

void TipBtnView::Show(const TipInfo& tipInfo) {
    mTipID = tipInfo.mTipID;
    if (imgIcon) imgIcon->sprite = DataMgr::Instance()->ProjectResPath(tipInfo.TipSprite);
    gameObject()->SetAsLastSibling();
    gameObject()->SetActive(true);
}

void TipBtnView::OnClick() {
    TipInfo* tip = TipMgr::HasInstance() ? TipMgr::Instance()->TipInfoOfID(mTipID) : nullptr;
    if (tip) {
        switch (tip->tipType) {
        case TipType::Gift:
            // Gift() can be null, and a gift type other than these two opens no window.
            if (const RefTipGift* gift = tip->Gift()) {
                if (gift->TipGiftType == TipGiftType::GoldProduct) TipGoldItemWindow::Show(*tip);
                else if (gift->TipGiftType == TipGiftType::Cash) TipGiftWindow::Show(*tip);
            }
            break;
        case TipType::News: TipNewsWindow::Show(*tip); break;
        case TipType::Guide: TipGuideWindow::Show(*tip); break;
        }
    }
    mTipID = kNoTip;
    gameObject()->SetActive(false);
}

} // namespace Kiln
