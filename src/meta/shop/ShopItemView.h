#pragma once

#include "meta/shop/ShopItemInfo.h"
#include "platform/scene/Component.h"

#include <optional>

namespace Engine {
class GameObject;
class Text;
} // namespace Engine

namespace Tallow {
class KyButton;
}

namespace Kiln {

// One entry of the shop: what it gives, what it costs in diamonds, and the
// button that buys it.
class ShopItemView final : public Engine::Component {
public:
    static constexpr int kFlyCount = 20;

    Engine::Text* txtTitle = nullptr;
    Engine::GameObject* imgIcon = nullptr;
    Engine::Text* txtMul = nullptr;
    Tallow::KyButton* button = nullptr;
    Engine::Text* txtCost = nullptr;
    std::optional<ShopItemInfo> mShopItemInfo;

    // Shows the item; a time warp's coins are worked out now.
    void SetData(const ShopItemInfo& info);
    // Hides the entry.
    void ClearData();

    void Awake() override;
    void OnDestroy() override;

private:
    void FindCtrls();
    void OnClick();
    bool mWired = false;
};

} // namespace Kiln
