/*
 * Lets automation read the tip row as text. The registered callback walks the shown buttons in row
 * order and joins their descriptions with spaces, as in "TipBtn_0:Gift:Cash TipBtn_1:gone".
 */
#include "hud/main/MainWindowCommands.h"

#include "framework/save/EnumNames.h"
#include "hud/main/MainWindow.h"
#include "meta/tips/TipBtnView.h"
#include "meta/tips/TipMgr.h"
#include "platform/automation/CommandRegistry.h"
#include "platform/scene/GameObject.h"
#include "refdata/tables/tips/RefTipGift.h"
#include "refdata/tables/tips/RefTipGuide.h"

#include <string>
#include <vector>

namespace Kiln {

namespace {

// "TipBtn_0:Gift:Cash": the button to press, then what it offers.
std::string Describe(const TipBtnView& view) {
    std::string text = view.gameObject()->name();
    // The button holds just the tip's ID, so the tip is looked up afresh; one that is no longer
    // found reads as gone.
    const TipInfo* tip = TipMgr::HasInstance() ? TipMgr::Instance()->TipInfoOfID(view.mTipID) : nullptr;
    if (!tip) return text + ":gone";
    text += ":" + Tallow::EnumToText(tip->tipType);
    if (const RefTipGift* gift = tip->Gift()) return text + ":" + Tallow::EnumToText(gift->TipGiftType);
    if (const RefTipGuide* guide = tip->Guide()) return text + ":" + Tallow::EnumToText(guide->TipGuideType);
    return text;
}

} // namespace

void MainWindowCommands::Register(Engine::CommandRegistry& registry) {
    registry.AddValue("tip", "row", [](const std::vector<std::string>& a) -> std::optional<std::string> {
        MainWindow* window = MainWindow::Instance();
        // Wrong arguments or a missing window give no value at all, unlike an empty row, which
        // answers "none".
        if (a.size() != 1 || a[0] != "row" || !window) return std::nullopt;
        std::string text;
        for (const TipBtnView* view : window->mMainTipView.ShownViews()) {
            if (!text.empty()) text += ' ';
            text += Describe(*view);
        }
        return text.empty() ? std::string("none") : text;
    });
}

} // namespace Kiln
