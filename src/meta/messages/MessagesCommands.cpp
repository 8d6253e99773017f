/*
 * Adds a command and two readable values to the automation registry, so a script can raise a toast
 * and then check the toast and the flying icons. The command goes through the same ShowTip that
 * game code uses. A value asked for with arguments it doesn't take answers nullopt instead of
 * text.
 */
#include "meta/messages/MessagesCommands.h"

#include "framework/ui/WindowMgr.h"
#include "meta/messages/CoinWindow.h"
#include "meta/messages/MsgTipWindow.h"
#include "platform/automation/CommandRegistry.h"
#include "platform/ui/Text.h"

#include <optional>
#include <string>
#include <vector>

namespace Kiln {

namespace {

using Args = std::vector<std::string>;

// Puts one space between words: "Not" and "enough" become "Not enough".
std::string Joined(const Args& args) {
    std::string out;
    for (const auto& a : args) out += (out.empty() ? "" : " ") + a;
    return out;
}

} // namespace

void MessagesCommands::Register(Engine::CommandRegistry& registry) {
    registry.AddCommand("toast", "TEXT", [](const Args& args) {
        if (args.empty()) return Engine::CommandReply::Error("usage: toast TEXT");
        MsgTipWindow::ShowTip(Joined(args));
        return Engine::CommandReply::Ok();
    });
    registry.AddValue("toast", "", [](const Args& args) -> std::optional<std::string> {
        if (!args.empty()) return std::nullopt;
        // Tested before the text is read, so a closed toast answers "closed" and not the last text
        // it held.
        if (!Tallow::WindowMgr::Instance()->IsOpen("MsgTipWindow")) return std::string("closed");
        MsgTipWindow* w = MsgTipWindow::Instance();
        return w && w->txtTitle ? w->txtTitle->text : std::string();
    });
    registry.AddValue("coinfly", "", [](const Args& args) -> std::optional<std::string> {
        if (!args.empty()) return std::nullopt;
        return std::to_string(CoinWindow::FlyingCount());
    });
}

} // namespace Kiln
