/*
 * Hands a model path to the podium, starts its turn and then opens the window, so the content is
 * in place before it shows. OnOK asks for the advert if mShowAD was set, returns the model to the
 * pool and closes.
 */
#include "hud/floor/NewFloorWindow.h"

#include "data/DataMgr.h"
#include "framework/ui/KyButton.h"
#include "hud/floor/ModelShowView.h"

namespace Kiln {

void NewFloorWindow::OpenWindow(const std::string& templatePath, bool showAD) {
    NewFloorWindow* w = Instance();
    if (!w) return;
    w->mShowAD = showAD;
    if (w->mModelShowView) {
        w->mModelShowView->SetData(templatePath, 0);
        // This has to follow SetData, which clears the final choice and leaves the turn paused.
        w->mModelShowView->mIsFinalSelected(true);
    }
    BaseWindowWrapper::OpenWindow();
}

void NewFloorWindow::InitCtrl() {
    btnOK = FindCtrl<Tallow::KyButton>("Root/BG/btnOK");
    mModelShowView = FindCtrl<ModelShowView>("Root/BG/mModelShowView");
}

void NewFloorWindow::InitMsg() {
    if (btnOK) btnOK->onClick().Add(this, &NewFloorWindow::OnOK);
}

void NewFloorWindow::ClearMsg() {
    if (btnOK) btnOK->onClick().Remove(this, &NewFloorWindow::OnOK);
}

void NewFloorWindow::OnOK() {
    if (mShowAD) DataMgr::Instance()->ShowIntertitialAd();
    if (mModelShowView) mModelShowView->ClearData();
    CloseWindow();
}

} // namespace Kiln
