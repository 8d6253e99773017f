/*
 * Gives automation two commands and one readable value for adverts. The handlers capture nothing
 * and look up the network and managers on each call, so they can be registered before the game
 * starts. "ads" changes only the simulated network, while "noad" works on NoAdMgr's saved keys and
 * needs its instance.
 */
#include "meta/ads/AdsCommands.h"

#include "data/DataMgr.h"
#include "meta/ads/AdScreenWindow.h"
#include "meta/ads/NoAdMgr.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/automation/CommandRegistry.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace Kiln {

namespace {
using Args = std::vector<std::string>;
using Engine::CommandReply;
} // namespace

void AdsCommands::Register(Engine::CommandRegistry& registry) {
    registry.AddCommand("ads", "ready|never|normal", [](const Args& a) {
        auto& net = Engine::SimulatedAdNetwork::Instance();
        if (a.size() != 1) return CommandReply::Error("usage: ads ready|never|normal");
        if (a[0] == "ready") net.SetReadiness(Engine::AdReadiness::Always);
        else if (a[0] == "never") net.SetReadiness(Engine::AdReadiness::Never);
        else if (a[0] == "normal") net.SetReadiness(Engine::AdReadiness::Normal);
        else return CommandReply::Error("usage: ads ready|never|normal");
        return CommandReply::Ok(a[0]);
    });
    registry.AddCommand("noad", "forever|SECONDS|off", [](const Args& a) {
        if (a.size() != 1) return CommandReply::Error("usage: noad forever|SECONDS|off");
        if (!NoAdMgr::HasInstance()) return CommandReply::Error("the game has not started yet");
        NoAdMgr* mgr = NoAdMgr::Instance();
        if (a[0] == "forever") {
            mgr->NoAd();
        } else if (a[0] == "off") {
            // Both keys are cleared because either one keeps IsNoAd true: with 60 seconds left on
            // the end time, clearing the flag alone would still reply "true".
            mgr->mNoAd->Val(false);
            mgr->mNoAdEndTime->Val(0);
        } else {
            int secs = 0;
            auto [end, ec] = std::from_chars(a[0].data(), a[0].data() + a[0].size(), secs);
            // The whole argument must be a positive int: "60s" stops before the end of the text, a
            // number too large sets ec, and "0" or "-5" fails the last test.
            if (ec != std::errc() || end != a[0].data() + a[0].size() || secs <= 0)
                return CommandReply::Error("usage: noad forever|SECONDS|off");
            // Adds to a running period: with 30 seconds left, "noad 60" leaves 90.
            mgr->IncNoAdForSecs(secs);
        }
        return CommandReply::Ok(mgr->IsNoAd() ? "true" : "false");
    });
    registry.AddValue("ads", "", [](const Args& a) -> std::optional<std::string> {
        // The value takes no arguments. Its text has three parts: the readiness name, ready or
        // loading, then showing or hidden.
        if (!a.empty()) return std::nullopt;
        auto& net = Engine::SimulatedAdNetwork::Instance();
        const bool showing = net.Screen() && net.Screen()->IsShowing();
        std::string out(Engine::AdReadinessName(net.Readiness()));
        out += DataMgr::Instance()->IsRewardADReady() ? " ready" : " loading";
        out += showing ? " showing" : " hidden";
        return out;
    });
}

} // namespace Kiln
