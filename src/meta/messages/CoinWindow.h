#pragma once

#include "framework/ui/BaseWindowWrapper.h"

#include <glm/vec3.hpp>

#include <cstdint>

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

enum class CurrencyType : int32_t;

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

    // On screen a scene unit near the factory is about this many interface
    // units at the usual camera distance: the scale of a fly's scatter.
    static constexpr float kUnitsPerSceneUnit = 60.0f;

    // Flies count icons from a point of the interface itself.
    void FlyFromInterface(CurrencyType currency, glm::vec3 start, float radius, int count);

    // The icons in flight now (for tests and the automation).
    static int FlyingCount();

private:
    void OnCoinOptChange(const Tallow::LGCoinOptChange& evt);
    void OnDiamondChange(const Tallow::LGDiamondChange& evt);
    void OnCoinFly(const Tallow::LGCoinFly& evt);
};

} // namespace Kiln
