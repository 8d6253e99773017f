/*
 * Confirms a floor's prestige and asks for it once a rewarded advert has been granted. Show opens
 * the window and hands it the floor; SetData stores the values and Refresh draws them. The reset
 * button goes to DataMgr for the advert, and the callback broadcasts UIEventPrestigeUpgrade and
 * closes the window. The window itself changes no floor data.
 */
#include "meta/messages/ResetFloorWindow.h"

#include "data/DataMgr.h"
#include "framework/events/EventManager.h"
#include "framework/events/game/UIEventPrestigeUpgrade.h"
#include "framework/ui/KyButton.h"
#include "framework/ui/WindowMgr.h"
#include "framework/util/Util.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "widgets/prestige/PrestigePicture.h"

namespace Kiln {

void ResetFloorWindow::Show(int factoryID, int floorID, int prestigeLV, double prestigeProfit) {
    OpenWindow();
    // Without an instance there is nothing to fill, and the call ends quietly.
    if (ResetFloorWindow* w = Instance()) w->SetData(factoryID, floorID, prestigeLV, prestigeProfit);
}

void ResetFloorWindow::InitCtrl() {
    txtCurStage = FindCtrl<Engine::Text>("Root/BG/txtCurStage");
    txtNextStage = FindCtrl<Engine::Text>("Root/BG/BG/txtNextStage");
    txtProfit = FindCtrl<Engine::Text>("Root/BG/BG/txtProfit");
    imgIcon = FindCtrl<Engine::Image>("Root/BG/BG/imgIcon");
    btnClose = FindCtrl<Tallow::KyButton>("Root/BG/btnClose");
    btnReset = FindCtrl<Tallow::KyButton>("Root/BG/Buttons/btnAD");
}

void ResetFloorWindow::InitMsg() {
    if (btnClose) btnClose->onClick().Add(this, &ResetFloorWindow::OnClose);
    if (btnReset) btnReset->onClick().Add(this, &ResetFloorWindow::OnReset);
}

void ResetFloorWindow::ClearMsg() {
    if (btnClose) btnClose->onClick().Remove(this, &ResetFloorWindow::OnClose);
    if (btnReset) btnReset->onClick().Remove(this, &ResetFloorWindow::OnReset);
}

void ResetFloorWindow::SetData(int factoryID, int floorID, int prestigeLV, double prestigeProfit) {
    mFactoryID = factoryID;
    mFloorID = floorID;
    mPrestigeLv = prestigeLV;
    mPrestigeProfit = prestigeProfit;
    Refresh();
}

void ResetFloorWindow::Refresh() {
    // A level without its own picture keeps the one shown.
    PrestigePicture::Apply(imgIcon, mLevelSprites, mPrestigeLv + 1);
    // At prestige level 2, before translation, the two stage lines read "Stage 2 - MAX" and "Stage
    // 3".
    Tallow::Util::SetText(txtCurStage, "Stage {0} - {1}", mPrestigeLv, Tallow::Util::Translate("MAX"));
    Tallow::Util::SetText(txtNextStage, "Stage {0}", mPrestigeLv + 1);
    // The profit is a multiplier, so 1 is taken off to show the gain alone: 1.5 hands 0.5 to
    // PercentStr.
    Tallow::Util::SetText(txtProfit, "Profit + {0}", Tallow::Util::PercentStr(mPrestigeProfit - 1.0));
}

void ResetFloorWindow::OnReset() {
    // The callback runs later, so it gets copies of the ids and no pointer to the window. A
    // SetData made in the meantime can't change which floor is upgraded, and the window is closed
    // by name through the manager.
    const int factoryID = mFactoryID;
    const int floorID = mFloorID;
    DataMgr::Instance()->ShowRewardAD(CommonAdType::CommonAD_FloorReset, [factoryID, floorID] {
        Tallow::EventManager::Broadcast(Tallow::UIEventPrestigeUpgrade(factoryID, floorID));
        Tallow::WindowMgr::Instance()->CloseWindow("ResetFloorWindow");
    });
}

void ResetFloorWindow::OnClose() { CloseWindow(); }

} // namespace Kiln
