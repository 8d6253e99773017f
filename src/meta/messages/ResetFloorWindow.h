#pragma once

#include "framework/ui/BaseWindowWrapper.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tallow {
class KyButton;
}

namespace Kiln {

// The prestige confirmation of a floor at the top level: the stage it is at,
// the next one and its profit, granted for a rewarded advert.
class ResetFloorWindow final : public Tallow::BaseWindowWrapper<ResetFloorWindow> {
public:
    // The picture of each prestige level (by level); the window shows the
    // one the reset leads to.
    std::vector<std::string> mLevelSprites;
    Engine::Text* txtCurStage = nullptr;
    Engine::Text* txtNextStage = nullptr;
    Engine::Text* txtProfit = nullptr;
    Engine::Image* imgIcon = nullptr;
    Tallow::KyButton* btnClose = nullptr;
    Tallow::KyButton* btnReset = nullptr;
    int mFactoryID = 0;
    int mFloorID = 0;
    int mPrestigeLv = 0;
    double mPrestigeProfit = 1.0;

    // Opens the window for a floor and shows it.
    static void Show(int factoryID, int floorID, int prestigeLV, double prestigeProfit);
    void SetData(int factoryID, int floorID, int prestigeLV, double prestigeProfit);
    void Refresh();

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;

private:
    void OnReset();
    void OnClose();
};

} // namespace Kiln
