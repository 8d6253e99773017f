/*
 * Lets automation raise tips and list the pending ones, both through TipMgr's mShowInfos. The tip
 * command calls the matching Random method and judges it by whether that list grew; the tips value
 * renders the list with Describe.
 */
#include "meta/tips/TipCommands.h"

#include "meta/tips/TipMgr.h"
#include "platform/automation/CommandRegistry.h"
#include "refdata/tables/tips/RefTipGift.h"
#include "refdata/tables/tips/RefTipGuide.h"
#include "refdata/tables/tips/RefTipNew.h"

#include <string>
#include <vector>

namespace Kiln {

namespace {

using Args = std::vector<std::string>;
using Engine::CommandReply;

// Null when tips are disabled or the manager does not exist, which the command answers with an
// error and the value with no result.
TipMgr* Mgr() { return TipMgr::IsEnabled && TipMgr::HasInstance() ? TipMgr::Instance() : nullptr; }

// "ID:Gift:Cash", "ID:Guide:Shop", "ID:News:INDEX".
std::string Describe(const TipInfo& tip) {
    std::string text = std::to_string(tip.mTipID) + ":" + Tallow::EnumToText(tip.tipType) + ":";
    // The accessors are tried in turn; the first that is not null supplies the last part.
    if (const RefTipGift* gift = tip.Gift()) return text + Tallow::EnumToText(gift->TipGiftType);
    if (const RefTipGuide* guide = tip.Guide()) return text + Tallow::EnumToText(guide->TipGuideType);
    if (const RefTipNew* news = tip.News()) return text + std::to_string(news->Index);
    return text;
}

} // namespace

void TipCommands::Register(Engine::CommandRegistry& registry) {
    registry.AddCommand("tip", "gift|gold|guide|news", [](const Args& a) {
        TipMgr* mgr = Mgr();
        if (mgr == nullptr) return CommandReply::Error("tips are off");
        // A missing or extra argument leaves sub empty, which matches no branch and ends in the
        // usage reply.
        const std::string sub = a.size() == 1 ? a[0] : "";
        size_t before = mgr->mShowInfos.size();
        if (sub == "gift") mgr->RandomGift();
        else if (sub == "gold") mgr->RandomGold();
        else if (sub == "guide") mgr->RandomGuide();
        else if (sub == "news") mgr->RandomNews();
        else return CommandReply::Error("usage: tip gift|gold|guide|news");
        // An Ok reply of false means the request ran but the list did not grow.
        return CommandReply::Ok(mgr->mShowInfos.size() > before ? "true" : "false");
    });
    registry.AddValue("tips", "", [](const Args& a) -> std::optional<std::string> {
        TipMgr* mgr = Mgr();
        if (!a.empty() || mgr == nullptr) return std::nullopt;
        if (mgr->mShowInfos.empty()) return std::string("none");
        std::string text;
        // Entries are joined by single spaces, as in 3:Gift:Cash 4:News:2.
        for (const auto& tip : mgr->mShowInfos) {
            if (!text.empty()) text += ' ';
            text += Describe(*tip);
        }
        return text;
    });
}

} // namespace Kiln
