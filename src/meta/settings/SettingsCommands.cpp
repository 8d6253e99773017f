/*
 * Exposes the settings to automation: commands change the notation and the store page, and values
 * report the notation and the statistics. Each handler looks up its manager when it runs and not
 * at registration, so Register can be called before the game has started. Until a manager is
 * ready, a command answers with an error and a value with nullopt.
 */
#include "meta/settings/SettingsCommands.h"

#include "data/DataMgr.h"
#include "framework/save/EnumNames.h"
#include "framework/util/Util.h"
#include "meta/settings/RateMgr.h"
#include "meta/settings/StatsMgr.h"
#include "platform/automation/CommandRegistry.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace Kiln {

namespace {

using Args = std::vector<std::string>;
using Engine::CommandReply;

// The character goes through unsigned char because tolower is undefined for negative values, which
// a plain char can hold.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The instance alone is not enough: the notation key must exist too, since the handlers read and
// write through it. Null means the game has not got that far.
DataMgr* Data() { return DataMgr::HasInstance() && DataMgr::Instance()->mKeyNotation ? DataMgr::Instance() : nullptr; }

} // namespace

void SettingsCommands::Register(Engine::CommandRegistry& registry) {
    registry.AddCommand("notation", "letters|scientific|engineering", [](const Args& a) {
        DataMgr* data = Data();
        if (!data) return CommandReply::Error("the game has not started yet");
        // A wrong number of arguments takes the same path as an unknown word, and both end in the
        // usage reply.
        const auto notation = a.size() == 1 ? Tallow::EnumFromText<Tallow::NumberNotation>(a[0]) : std::nullopt;
        // Text may parse to a value that has no name; such a value is refused before it can be
        // stored.
        if (!notation || !Tallow::EnumName(*notation))
            return CommandReply::Error("usage: notation letters|scientific|engineering");
        data->mNotation(*notation);
        // Replies in lower case, the form the usage text shows, so the answer can be given back as
        // an argument.
        return CommandReply::Ok(Lower(Tallow::EnumToText(*notation)));
    });
    registry.AddValue("notation", "", [](const Args& a) -> std::optional<std::string> {
        DataMgr* data = Data();
        // The value takes no arguments; with one it is treated as unavailable.
        if (!a.empty() || !data) return std::nullopt;
        return Lower(Tallow::EnumToText(data->mNotation()));
    });
    registry.AddCommand("storepage", "URL|none", [](const Args& a) {
        if (!RateMgr::IsEnabled || !RateMgr::HasInstance()) return CommandReply::Error("the rating is off");
        if (a.size() != 1) return CommandReply::Error("usage: storepage URL|none");
        // The word "none" stands for an empty address, which clears the page; the reply turns it
        // back into "none".
        const std::string url = a[0] == "none" ? std::string{} : a[0];
        // RateMgr stores the address only if the rating service accepts it, so a refused one
        // leaves the saved page as it was.
        if (!RateMgr::Instance()->mStorePage(url)) return CommandReply::Error("not a plain https address: " + a[0]);
        return CommandReply::Ok(url.empty() ? "none" : url);
    });
    // "earn=1.5E+20 spend=300 play=129 floors=3 prestiges=0 levelups=0 ads=2",
    // money and play time in the save's text form.
    registry.AddValue("stats", "", [](const Args& a) -> std::optional<std::string> {
        if (!a.empty() || !StatsMgr::IsEnabled || !StatsMgr::HasInstance()) return std::nullopt;
        const StatsMgr& s = *StatsMgr::Instance();
        // The fields are separated by single spaces and keep a fixed order, so a script can split
        // the reply on them.
        return "earn=" + Tallow::Util::DoubleText(s.mTotalEarn()).str() +
               " spend=" + Tallow::Util::DoubleText(s.mTotalSpend()).str() +
               " play=" + Tallow::Util::DoubleText(s.mPlaySeconds()).str() +
               " floors=" + std::to_string(s.mFloorsUnlocked()) + " prestiges=" + std::to_string(s.mPrestiges()) +
               " levelups=" + std::to_string(s.mFactoryLevelUps()) + " ads=" + std::to_string(s.mAdsWatched());
    });
}

} // namespace Kiln
