/*
 * Lets an automation driver claim achievements and read their progress through the command
 * registry. Both handlers look up the manager and the achievement afresh on each call, so they can
 * be registered before the manager is running. A failed command answers with an error text, while
 * a value that cannot be read is nullopt.
 */
#include "meta/achievements/AchievementCommands.h"

#include "economy/factory/FactoryMgr.h"
#include "framework/util/Util.h"
#include "meta/achievements/AchievementMgr.h"
#include "platform/automation/CommandArgs.h"
#include "platform/automation/CommandRegistry.h"

#include <string>
#include <vector>

namespace Kiln {

namespace {

using Args = std::vector<std::string>;
using Engine::CommandArgs;
using Engine::CommandReply;

// Achievement and factory ids are table keys: any non-negative 32-bit integer.
Engine::ArgValue<int64_t> Id(const char* name, const std::string& word) { return CommandArgs::Int(name, word, 0, 2147483647); }

// Null until AchievementMgr::Init has run, since that is what sets IsEnabled; callers test for it.
AchievementMgr* Mgr() {
    return AchievementMgr::IsEnabled && AchievementMgr::HasInstance() ? AchievementMgr::Instance() : nullptr;
}

// Null both for an unknown id and while the manager is not available. The narrowing cast loses
// nothing, because Id limits the number to the int range.
AchievementData* Find(int64_t id) { return Mgr() ? Mgr()->DataOfID(static_cast<int>(id)) : nullptr; }

// The factory named by the optional argument, else the current one.
std::optional<int> Factory(const Args& a, size_t at) {
    // at is the position where the optional word would stand. With at = 1, "claimable" alone means
    // the current factory, "claimable 3" means factory 3, and a further word is refused.
    if (a.size() == at) return FactoryMgr::Instance()->CurFacID();
    if (a.size() != at + 1) return std::nullopt;
    auto id = Id("FACID", a[at]);
    if (!id) return std::nullopt;
    return static_cast<int>(*id);
}

} // namespace

void AchievementCommands::Register(Engine::CommandRegistry& registry) {
    registry.AddCommand("achievement", "claim INDEX", [](const Args& a) {
        if (a.size() != 2 || a[0] != "claim") return CommandReply::Error("usage: achievement claim INDEX");
        auto id = Id("INDEX", a[1]);
        if (!id) return CommandReply::Error(id.error);
        AchievementData* data = Find(*id);
        if (data == nullptr) return CommandReply::Error("no achievement " + a[1]);
        // An achievement that exists but cannot be claimed now is a normal "false" answer, not an
        // error.
        if (!data->mCanComplete()) return CommandReply::Ok("false");
        data->Complete();
        return CommandReply::Ok("true");
    });
    registry.AddValue("achievement", "INDEX | claimable [FACID] | profit [FACID]",
                      [](const Args& a) -> std::optional<std::string> {
                          if (a.empty() || Mgr() == nullptr) return std::nullopt;
                          // The two keywords are tested first, because any other first word is
                          // taken as an achievement id.
                          if (a[0] == "claimable" || a[0] == "profit") {
                              auto fac = Factory(a, 1);
                              if (!fac) return std::nullopt;
                              if (a[0] == "claimable") return std::to_string(Mgr()->GetCanCompleteCount(*fac));
                              return Tallow::Util::FloatText(Mgr()->GetProfit(*fac)).str();
                          }
                          if (a.size() != 1) return std::nullopt;
                          auto id = Id("INDEX", a[0]);
                          AchievementData* data = id ? Find(*id) : nullptr;
                          if (data == nullptr) return std::nullopt;
                          // Gives state, count and target, for example a count of 3 and a target
                          // of 10 end in "3/10".
                          return Tallow::EnumToText(data->mState()) + " " + std::to_string(data->mCurValue()) + "/" +
                                 std::to_string(data->mCondition());
                      });
}

} // namespace Kiln
