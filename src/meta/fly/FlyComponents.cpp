/*
 * Registers the flying-reward windows and the profit button with the component registry. Two of
 * the types also bind field names to members.
 */
#include "meta/fly/FlyComponents.h"

#include "framework/ui/KyButton.h"
#include "meta/fly/FlyRewardWindow.h"
#include "meta/fly/FlyWrapperWindow.h"
#include "meta/fly/ProfitBtn.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"

namespace Kiln {

void FlyComponents::Register() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<FlyWrapperWindow>("FlyWrapperWindow");
    // Each string is a separate name for its member: renaming the member in code does not change
    // it, and anything that refers to the field by name depends on the string.
    ComponentRegistry::Register<FlyRewardWindow>("FlyRewardWindow")
        .Field("Sprite_FLY_Coin", &FlyRewardWindow::Sprite_FLY_Coin)
        .Field("Sprite_FLY_AutoCollect", &FlyRewardWindow::Sprite_FLY_AutoCollect)
        .Field("Sprite_FLY_Boost", &FlyRewardWindow::Sprite_FLY_Boost)
        .Field("Sprite_FLY_AddRunner", &FlyRewardWindow::Sprite_FLY_AddRunner)
        .Field("Sprite_FLY_profit", &FlyRewardWindow::Sprite_FLY_profit);
    ComponentRegistry::Register<ProfitBtn>("ProfitBtn")
        .Field("btnMain", &ProfitBtn::btnMain)
        .Field("txtDesc", &ProfitBtn::txtDesc)
        .Field("txtLeftTime", &ProfitBtn::txtLeftTime);
}

} // namespace Kiln
