#pragma once

#include "framework/ui/BaseWindowWrapper.h"

#include <string>

namespace Tallow {
class KyButton;
}

namespace Kiln {

class ModelShowView;

// The reveal of a new product look: the model turning on its podium and an
// OK that may be followed by an interstitial advert.
class NewFloorWindow final : public Tallow::BaseWindowWrapper<NewFloorWindow> {
public:
    Tallow::KyButton* btnOK = nullptr;
    ModelShowView* mModelShowView = nullptr;
    bool mShowAD = false;

    // Shows the model at templatePath (a "ShowProduct/ShowProduct_<n>"
    // resource) and opens the window; a second call while open swaps it.
    static void OpenWindow(const std::string& templatePath, bool showAD);

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;

    void OnOK();
};

} // namespace Kiln
