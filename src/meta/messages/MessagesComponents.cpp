/*
 * Registers the message windows and the flying coin icon, each under its own class name. The
 * toast, factory offer and reset windows find their controls by path in InitCtrl, so those
 * pointers aren't listed as fields; just closeTime and the level sprites are.
 */
#include "meta/messages/MessagesComponents.h"

#include "meta/messages/CoinFlyIcon.h"
#include "meta/messages/CoinWindow.h"
#include "meta/messages/LoadingWindow.h"
#include "meta/messages/MsgTipWindow.h"
#include "meta/messages/NewWorldWindow.h"
#include "meta/messages/ResetFloorWindow.h"
#include "platform/scene/ComponentRegistry.h"

namespace Kiln {

void MessagesComponents::Register() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<MsgTipWindow>("MsgTipWindow").Field("closeTime", &MsgTipWindow::closeTime);
    ComponentRegistry::Register<CoinWindow>("CoinWindow");
    ComponentRegistry::Register<LoadingWindow>("LoadingWindow");
    ComponentRegistry::Register<CoinFlyIcon>("CoinFlyIcon");
    ComponentRegistry::Register<NewWorldWindow>("NewWorldWindow");
    ComponentRegistry::Register<ResetFloorWindow>("ResetFloorWindow")
        .Field("mLevelSprites", &ResetFloorWindow::mLevelSprites, Engine::FieldHint::Resource);
}

} // namespace Kiln
