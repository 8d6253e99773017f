/*
 * Ties the tip button and the four tip windows to the names the registry knows them by, along with
 * the members exposed as fields.
 */
#include "meta/tips/TipComponents.h"

#include "framework/ui/KyButton.h"
#include "meta/tips/TipBtnView.h"
#include "meta/tips/TipGiftWindow.h"
#include "meta/tips/TipGoldItemWindow.h"
#include "meta/tips/TipGuideWindow.h"
#include "meta/tips/TipNewsWindow.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Image.h"

namespace Kiln {

void TipComponents::Register() {
    using Engine::ComponentRegistry;
    // TipBtnView does not look up its button and icon itself, so they come in through these
    // fields.
    ComponentRegistry::Register<TipBtnView>("TipBtnView")
        .Field("btnTip", &TipBtnView::btnTip)
        .Field("imgIcon", &TipBtnView::imgIcon);
    // Exposing adMul lets a template replace its default of 10.
    ComponentRegistry::Register<TipGiftWindow>("TipGiftWindow").Field("adMul", &TipGiftWindow::adMul);
    ComponentRegistry::Register<TipGoldItemWindow>("TipGoldItemWindow");
    ComponentRegistry::Register<TipGuideWindow>("TipGuideWindow");
    ComponentRegistry::Register<TipNewsWindow>("TipNewsWindow");
}

} // namespace Kiln
