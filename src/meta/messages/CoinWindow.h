#pragma once

#include "framework/ui/BaseWindowWrapper.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tallow {
class LGCoinFly;
class LGCoinOptChange;
class LGDiamondChange;
} // namespace Tallow

namespace Kiln {

// The balance bar: coins, and diamonds when the game uses them. Open for the
// whole run; earned coins fly into its icons.
class CoinWindow final : public Tallow::BaseWindowWrapper<CoinWindow> {
public:
    Engine::Image* mImgCoin = nullptr;
    Engine::Text* mTxtCoin = nullptr;
    Engine::GameObject* mGoDiamond = nullptr;
    Engine::Image* mImgDiamond = nullptr;
    Engine::Text* mTxtDiamond = nullptr;

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreOpen() override;
    void Refresh();

    // The icons in flight now (for tests and the automation).
    static int FlyingCount();

private:
    void OnCoinOptChange(const Tallow::LGCoinOptChange& evt);
    void OnDiamondChange(const Tallow::LGDiamondChange& evt);
    void OnCoinFly(const Tallow::LGCoinFly& evt);
};

} // namespace Kiln
