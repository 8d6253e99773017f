/*
 * Ties the component types of the shop and the wheel to the names that templates use for them.
 */
#include "meta/shop/ShopComponents.h"

#include "meta/shop/ShopBaseGroupView.h"
#include "meta/shop/ShopItemView.h"
#include "meta/shop/ShopV2Window.h"
#include "meta/shop/SpinWindow.h"
#include "platform/scene/ComponentRegistry.h"

namespace Kiln {

void ShopComponents::Register() {
    using Engine::ComponentRegistry;
    // A renamed class must keep its string, or templates with the old name no longer match.
    ComponentRegistry::Register<ShopV2Window>("ShopV2Window");
    ComponentRegistry::Register<ShopBaseGroupView>("ShopBaseGroupView");
    ComponentRegistry::Register<ShopItemView>("ShopItemView");
    ComponentRegistry::Register<SpinWindow>("SpinWindow");
}

} // namespace Kiln
