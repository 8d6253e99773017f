/*
 * Registers text commands that buy a shop item or turn the wheel, and a value query that reads the
 * wheel's state. Commands go through the same ShopItemInfo and SpinMgr calls that change the real
 * game state, so a purchase costs diamonds. The managers are looked up at each call, not at
 * registration, so Register may run before they exist.
 */
#include "meta/shop/ShopCommands.h"

#include "framework/util/Util.h"
#include "meta/shop/ShopMgr.h"
#include "meta/shop/SpinMgr.h"
#include "meta/shop/SpinWindow.h"
#include "platform/automation/CommandArgs.h"
#include "platform/automation/CommandRegistry.h"
#include "refdata/tables/shop/RefSpin.h"

#include <string>
#include <vector>

namespace Kiln {

namespace {

using Args = std::vector<std::string>;
using Engine::CommandReply;

// Null while the wheel is off; callers must test it.
SpinMgr* Wheel() { return SpinMgr::IsEnabled && SpinMgr::HasInstance() ? SpinMgr::Instance() : nullptr; }

} // namespace

void ShopCommands::Register(Engine::CommandRegistry& registry) {
    registry.AddCommand("shop", "buy ITEMID", [](const Args& a) {
        // The size is tested first, so a[0] and a[1] exist from here on.
        if (a.size() != 2 || a[0] != "buy") return CommandReply::Error("usage: shop buy ITEMID");
        if (!ShopMgr::IsEnabled || !ShopMgr::HasInstance()) return CommandReply::Error("the shop is off");
        // Item ids are table keys: any non-negative 32-bit integer.
        auto id = Engine::CommandArgs::Int("ITEMID", a[1], 0, 2147483647);
        if (!id) return CommandReply::Error(id.error);
        const ShopItemInfo* item = ShopMgr::Instance()->ItemOfID(static_cast<int>(*id));
        if (item == nullptr) return CommandReply::Error("no shop item " + a[1]);
        // A purchase refused for lack of diamonds is still an Ok reply, with the text "false".
        // Error is kept for wrong usage, a shop that is off and an unknown id.
        return CommandReply::Ok(item->Unlock() ? "true" : "false");
    });
    // One whole turn of the wheel, as after an earned advert: the prize is
    // paid at once.
    registry.AddCommand("spin", "", [](const Args& a) {
        if (!a.empty()) return CommandReply::Error("usage: spin");
        SpinMgr* wheel = Wheel();
        if (wheel == nullptr) return CommandReply::Error("the wheel is off");
        // The turn starts from the angle where the wheel last stopped.
        auto turn = wheel->StartSpin(RefSpin::kWheelSegments, wheel->mLastAngle);
        if (!turn) return CommandReply::Ok("false");
        wheel->FinishSpin();
        return CommandReply::Ok(std::to_string(turn->index));
    });
    registry.AddValue("spin", "index | angle | state | pointer", [](const Args& a) -> std::optional<std::string> {
        SpinMgr* wheel = Wheel();
        if (a.size() != 1 || wheel == nullptr) return std::nullopt;
        // What the drawn wheel shows under its pointer, read from the
        // segments' places on screen.
        if (a[0] == "pointer") {
            const SpinWindow* w = SpinWindow::Instance();
            // -1 tells that no wheel window exists.
            return std::to_string(w ? w->IndexAtPointer() : -1);
        }
        if (a[0] == "index") return std::to_string(wheel->mLastIndex);
        if (a[0] == "angle") return Tallow::Util::FloatText(wheel->mLastAngle).str();
        if (a[0] == "state") return std::string(wheel->IsSpinning ? "spinning" : "idle");
        return std::nullopt;
    });
}

} // namespace Kiln
