/*
 * Lets automation start a flying reward and read its state. Both handlers go through Mgr, so with
 * the feature off the command replies with an error and the value is empty. They only call or read
 * FlyMgr and keep no state of their own.
 */
#include "meta/fly/FlyCommands.h"

#include "framework/util/Util.h"
#include "meta/fly/FlyMgr.h"
#include "platform/automation/CommandRegistry.h"

#include <string>
#include <vector>

namespace Kiln {

namespace {

using Args = std::vector<std::string>;
using Engine::CommandReply;

FlyMgr* Mgr() { return FlyMgr::IsEnabled && FlyMgr::HasInstance() ? FlyMgr::Instance() : nullptr; }

std::string Secs(float v) { return Tallow::Util::FloatText(v).str(); }

} // namespace

void FlyCommands::Register(Engine::CommandRegistry& registry) {
    registry.AddCommand("fly", "open", [](const Args& a) {
        if (a.size() != 1 || a[0] != "open") return CommandReply::Error("usage: fly open");
        FlyMgr* mgr = Mgr();
        if (mgr == nullptr) return CommandReply::Error("flying rewards are off");
        // The reply reads curRewardType after this call, so it names the kind that is current once
        // OpenFly has returned.
        mgr->OpenFly();
        return CommandReply::Ok(Tallow::EnumToText(mgr->curRewardType));
    });
    registry.AddValue("fly", "state | offer | buttons", [](const Args& a) -> std::optional<std::string> {
        FlyMgr* mgr = Mgr();
        if (a.size() != 1 || mgr == nullptr) return std::nullopt;
        if (a[0] == "state") return mgr->IsShowFly ? std::string("flying") : "waiting " + Secs(mgr->curShowFlyTime);
        if (a[0] == "offer") return Tallow::EnumToText(mgr->curRewardType);
        if (a[0] != "buttons") return std::nullopt;
        std::string text;
        // Shown buttons are joined as kind:seconds left with single spaces between them, or "none"
        // when all are hidden.
        for (const auto& [type, logic] : mgr->mFlyBtnLogics) {
            if (!logic.IsShowFlyBtn) continue;
            if (!text.empty()) text += ' ';
            text += Tallow::EnumToText(type) + ":" + Secs(logic.mFlyBtnLeftTime());
        }
        return text.empty() ? std::string("none") : text;
    });
}

} // namespace Kiln
