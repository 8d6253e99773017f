#pragma once

#include "economy/upgrade/UpgradeType.h"
#include "framework/ui/BaseWindowWrapper.h"

#include <any>
#include <vector>

namespace Tallow {
class KyButton;
class LGCoinOptChange;
class LGDiamondChange;
} // namespace Tallow

namespace Kiln {

class UpgradeListAdapter;

// The research window: the rows of one kind (Common for the current
// factory, Epic for all) in a recycling list, with a tab per kind.
class UpgradeV2Window final : public Tallow::BaseWindowWrapper<UpgradeV2Window> {
public:
    UpgradeType mUpgradeType = UpgradeType::Common;
    UpgradeListAdapter* mUpgradeListAdapter = nullptr;
    Tallow::KyButton* btnClose = nullptr;
    Tallow::KyButton* btnCommon = nullptr;
    Tallow::KyButton* btnEpic = nullptr;

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreOpen() override;

    // Shows the rows of that kind.
    void SelectTab(UpgradeType type);
    void FillList();

private:
    void RefreshTabs();
    void RefreshRows();
    void OnCommon() { SelectTab(UpgradeType::Common); }
    void OnEpic() { SelectTab(UpgradeType::Epic); }
    void OnCloseClick() { CloseWindow(); }
    void OnDiamondChange(const Tallow::LGDiamondChange&) { RefreshRows(); }
    // Coins earned while the window is open make rows affordable.
    void OnCoinOptChange(const Tallow::LGCoinOptChange&) { RefreshRows(); }
    void OnResearchRefresh(const std::vector<std::any>&) { RefreshRows(); }
};

} // namespace Kiln
