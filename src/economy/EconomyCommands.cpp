/*
 * Exposes the economy to automation: commands that change floors, factories, buffs and research,
 * and values that read them. An argument is parsed first, the target is then looked up in the
 * running managers, and the game's own check is asked before the action is run. The answer falls
 * into one of two groups: an error for a malformed request or a missing manager, or an ordinary
 * reply that begins with "true" or "false" or holds a number. Value readers have no error text and
 * return an empty optional instead.
 */
#include "economy/EconomyCommands.h"

#include "economy/buff/BufferMgr.h"
#include "economy/coin/CoinMgr.h"
#include "economy/factory/FactoryDataMgr.h"
#include "economy/upgrade/RefUpgrade.h"
#include "economy/upgrade/UpgradeMgr.h"
#include "framework/util/Util.h"
#include "platform/automation/CommandArgs.h"
#include "platform/automation/CommandRegistry.h"

#include <optional>
#include <string>
#include <vector>

namespace Kiln {

namespace {

using Args = std::vector<std::string>;
using Engine::CommandReply;

using Engine::CommandArgs;

// Ids and indexes are table keys: any non-negative 32-bit integer.
constexpr int64_t kMaxId = 2147483647;
// Passes of one floor in one command: far more than a player earns in a
// session, few enough to answer at once.
constexpr int64_t kMaxPasses = 100'000;

// The upper bound is the largest int, which is why callers can cast the 64-bit result to int
// without losing anything.
Engine::ArgValue<int64_t> Id(const char* name, const std::string& word) { return CommandArgs::Int(name, word, 0, kMaxId); }

// Drops the parser's error text, as the value readers can only answer with a value or nothing.
std::optional<int> ToInt(const std::string& word) {
    auto id = Id("ID", word);
    if (!id) return std::nullopt;
    return static_cast<int>(*id);
}

std::string Number(double value) { return Tallow::Util::DoubleText(value).str(); }

// A refusal by the game's rules is still an Ok reply, "false" plus the status name, so a script
// can tell it from a mistyped command.
CommandReply Refused(CheckStatus status) { return CommandReply::Ok("false " + std::string(CheckStatusName(status))); }
CommandReply Done() { return CommandReply::Ok("true"); }

// Gives null while the factory model does not exist; callers test for that before using it.
FactoryDataMgr* Model() { return FactoryDataMgr::HasInstance() ? FactoryDataMgr::Instance() : nullptr; }

FloorInfo* FindFloor(int floorID) {
    FactoryDataMgr* model = Model();
    if (model == nullptr) return nullptr;
    // Searches the factories one after another, so a command can reach a floor outside the current
    // factory. The returned pointer is borrowed.
    for (auto& [id, factory] : model->mFactoryDic) {
        if (FloorInfo* floor = factory->FloorInfoOfID(floorID)) return floor;
    }
    return nullptr;
}

// Runs `action` on the floor named by args[0], or explains why not.
template <typename F>
CommandReply WithFloor(const Args& args, size_t count, const char* usage, F action) {
    // The count is checked before args[0] is read. Callers pass 1 or 2, so the floor id is present
    // from here on.
    if (args.size() != count) return CommandReply::Error(std::string("usage: ") + usage);
    auto id = Id("FLOORID", args[0]);
    if (!id) return CommandReply::Error(id.error);
    FloorInfo* floor = FindFloor(static_cast<int>(*id));
    // Also the answer when the factory model is not running, because FindFloor returns null in
    // both cases.
    if (floor == nullptr) return Refused(CheckStatus::Fail_NotExisted);
    return action(*floor);
}

UpgradeInfo* FindResearch(int index) {
    if (!UpgradeMgr::HasInstance()) return nullptr;
    // Research rows are grouped by type, but a command names a row by index alone, so the groups
    // are scanned until the first match. The row stays owned by the manager.
    for (auto& [type, rows] : UpgradeMgr::Instance()->upgradeDic) {
        for (auto& row : rows) {
            if (row->mRefUpgrade->Index == index) return row.get();
        }
    }
    return nullptr;
}

CommandReply FactoryCommand(const Args& args) {
    FactoryDataMgr* model = Model();
    if (model == nullptr) return CommandReply::Error("the factory model is not running");
    // With no arguments the subcommand is empty, matches no branch and ends at the usage text.
    const std::string sub = args.empty() ? "" : args[0];
    if (sub == "unlock" && args.size() == 2) {
        auto id = Id("ID", args[1]);
        if (!id) return CommandReply::Error(id.error);
        // Asked first because it can name the reason for a refusal; UnlockAndEnter yields just
        // success or failure, reported as a plain Fail.
        CheckResult check = model->CanUnlock(static_cast<int>(*id));
        if (!check.mSuccess) return Refused(check.mCheckStatus);
        return model->UnlockAndEnter(static_cast<int>(*id)) ? Done() : Refused(CheckStatus::Fail);
    }
    if (sub == "up" && args.size() == 1) {
        // The upgrade takes no id and acts on the current factory.
        FactoryInfo* cur = model->CurFactoryInfo();
        if (cur == nullptr) return Refused(CheckStatus::Fail_NotExisted);
        CheckResult check = cur->CanUpgradeFactory();
        if (!check.mSuccess) return Refused(check.mCheckStatus);
        return cur->TryUpgradeFactory() ? Done() : Refused(CheckStatus::Fail);
    }
    if ((sub == "next" || sub == "prev") && args.size() == 1) {
        bool next = sub == "next";
        // NextFactor reports no result here, so the matching condition for the direction has to be
        // tested before the move.
        if (!(next ? model->IsShowNext() : model->IsShowPre())) return Refused(CheckStatus::Fail_InvalidCondition);
        model->NextFactor(next);
        return Done();
    }
    return CommandReply::Error("usage: factory unlock ID | factory up | factory next | factory prev");
}

CommandReply BuffCommand(const Args& args) {
    if (!BufferMgr::HasInstance()) return CommandReply::Error("the buff manager is not running");
    BufferMgr* buffs = BufferMgr::Instance();
    if (args.size() != 1) return CommandReply::Error("usage: buff boost|auto|profit");
    enum class Kind { Boost, Auto, Profit };
    // An unlisted word stops here with the parser's error, so the switch sees just the three
    // kinds.
    auto kind = CommandArgs::Enum<Kind>("buff", args[0], {{"boost", Kind::Boost}, {"auto", Kind::Auto}, {"profit", Kind::Profit}});
    if (!kind) return CommandReply::Error(kind.error);
    switch (*kind) {
    case Kind::Boost: buffs->OpenBoost(); break;
    case Kind::Auto: buffs->OpenAutoCollect(); break;
    case Kind::Profit: buffs->OpenProfitBuff(-1); break;
    }
    return Done();
}

std::optional<std::string> FloorValue(const Args& args) {
    // A wrong count, a bad id, an unknown floor and an unknown field all give the same empty
    // result.
    if (args.size() != 2) return std::nullopt;
    auto id = ToInt(args[0]);
    FloorInfo* floor = id ? FindFloor(*id) : nullptr;
    if (floor == nullptr) return std::nullopt;
    const std::string& field = args[1];
    if (field == "state") return std::string(FloorStateName(floor->mState));
    if (field == "level") return std::to_string(floor->mLevel());
    if (field == "prestige") return std::to_string(floor->mPrestigeLv());
    // Amounts and times go through Number, while level and prestige are printed as plain integers.
    if (field == "price") return Number(floor->mStateUnitPrice.Val());
    if (field == "unitprice") return Number(floor->mUnitPrice());
    if (field == "income") return Number(floor->mIncomePerSec());
    if (field == "incomebase") return Number(floor->mIncomeBasePerSec());
    if (field == "unlockcost") return Number(floor->mUnlockCost());
    if (field == "upgradecost") return Number(floor->mUpgradeCost());
    if (field == "timeleft") return Number(floor->mUnlockTimeLeftSecs());
    return std::nullopt;
}

std::optional<std::string> FactoryValue(const Args& args) {
    FactoryDataMgr* model = Model();
    if (model == nullptr || args.empty() || args.size() > 2) return std::nullopt;
    // The field is the last word in both forms: "income" asks about the current factory and "3
    // income" about factory 3.
    const std::string& field = args.back();
    // Answered before the factory lookup, so it works even if no factory is found for the current
    // id.
    if (field == "current") return std::to_string(model->CurFacID());
    int facID = model->CurFacID();
    if (args.size() == 2) {
        auto id = ToInt(args[0]);
        if (!id) return std::nullopt;
        facID = *id;
    }
    FactoryInfo* factory = model->FactoryOfID(facID);
    if (factory == nullptr) return std::nullopt;
    if (field == "pile") return Number(factory->mCoin());
    if (field == "level") return std::to_string(factory->mLevel());
    if (field == "floors") return std::to_string(factory->mUnlockedFloorNum());
    if (field == "income") return Number(factory->mIncomePerSec());
    if (field == "incomebase") return Number(factory->mIncomeBasePerSec());
    if (field == "unlocked") return factory->mIsUnlock() ? "true" : "false";
    return std::nullopt;
}

} // namespace

void EconomyCommands::Register(Engine::CommandRegistry& registry) {
    registry.AddCommand("unlock", "FLOORID", [](const Args& a) {
        return WithFloor(a, 1, "unlock FLOORID", [](FloorInfo& f) {
            CheckResult check = f.CanUnlock();
            // TryUnlock's outcome is not read, so the check beforehand decides between the refusal
            // and "true". The upgrade command follows the same pattern.
            if (!check.mSuccess) return Refused(check.mCheckStatus);
            f.TryUnlock();
            return Done();
        });
    });
    registry.AddCommand("skip", "FLOORID", [](const Args& a) {
        return WithFloor(a, 1, "skip FLOORID", [](FloorInfo& f) {
            // The state is tested before the cost, so a floor that is not waiting reports an
            // invalid condition even if diamonds are short too.
            if (f.mState != FloorState::WaitCutDown) return Refused(CheckStatus::Fail_InvalidCondition);
            if (!f.mCanSkipUnlockTime()) return Refused(CheckStatus::Fail_DiamondNotEnough);
            f.TrySkipUnlockTimeByDiamond();
            return Done();
        });
    });
    registry.AddCommand("upgrade", "FLOORID", [](const Args& a) {
        return WithFloor(a, 1, "upgrade FLOORID", [](FloorInfo& f) {
            CheckResult check = f.mCanUpgrade();
            if (!check.mSuccess) return Refused(check.mCheckStatus);
            f.TryUpgrade();
            return Done();
        });
    });
    // The reward the reset window grants after its advert.
    registry.AddCommand("prestige", "FLOORID", [](const Args& a) {
        return WithFloor(a, 1, "prestige FLOORID", [](FloorInfo& f) {
            // Prestige needs a floor at its maximum level; one that also has the highest prestige
            // is refused with Fail_MAX instead.
            if (!f.mIsMaxLevel()) return Refused(CheckStatus::Fail_InvalidCondition);
            if (f.mIsMaxPrestige()) return Refused(CheckStatus::Fail_MAX);
            f.OnSuccessPrestigeUpgrade();
            return Done();
        });
    });
    registry.AddCommand("earn", "FLOORID N (0 to 100000)", [](const Args& a) {
        // WithFloor makes this check too, but a[1] is read before it is called, so the count must
        // be known here already.
        if (a.size() != 2) return CommandReply::Error("usage: earn FLOORID N");
        auto passes = CommandArgs::Int("N", a[1], 0, kMaxPasses);
        if (!passes) return CommandReply::Error(passes.error);
        // N is parsed first, so a bad N is reported before a bad floor id. It is captured by value
        // as an int, which the limit of 100000 fits.
        return WithFloor(a, 2, "earn FLOORID N", [n = static_cast<int>(*passes)](FloorInfo& f) {
            if (!f.mIsUnlock()) return Refused(CheckStatus::Fail_Locked);
            // Runs the single-pass method N times instead of multiplying an amount, so each pass
            // takes the model's normal path. With N at 0 nothing is added and the reply is the
            // present pile.
            for (int i = 0; i < n; ++i) f.TriggerAddCoin({0.0f, 0.0f, 0.0f});
            // Replies with the pile of the factory this floor belongs to, which need not be the
            // current one.
            return CommandReply::Ok(Number(f.mFactoryInfo->mCoin()));
        });
    });
    registry.AddCommand("collect", "", [](const Args&) {
        FactoryDataMgr* model = Model();
        // A missing model and a missing current factory both leave null here and share one error.
        FactoryInfo* cur = model != nullptr ? model->CurFactoryInfo() : nullptr;
        if (cur == nullptr) return CommandReply::Error("no current factory");
        // The number is what CollectCoin returns, not the player's balance; "coins" reads that.
        return CommandReply::Ok(Number(cur->CollectCoin()));
    });
    registry.AddCommand("factory", "unlock ID | up | next | prev", FactoryCommand);
    registry.AddCommand("buff", "boost|auto|profit", BuffCommand);
    registry.AddCommand("research", "INDEX", [](const Args& a) {
        if (a.size() != 1) return CommandReply::Error("usage: research INDEX");
        auto index = Id("INDEX", a[0]);
        if (!index) return CommandReply::Error(index.error);
        UpgradeInfo* row = FindResearch(static_cast<int>(*index));
        if (row == nullptr) return Refused(CheckStatus::Fail_NotExisted);
        // The check supplies the reason for a refusal; after it passes, Upgrade is run and the
        // reply is "true".
        CheckResult check = row->CanUpgrade();
        if (!check.mSuccess) return Refused(check.mCheckStatus);
        row->Upgrade();
        return Done();
    });
    registry.AddValue("floor", "FLOORID state|level|prestige|price|unitprice|income|incomebase|unlockcost|upgradecost|timeleft",
                      FloorValue);
    registry.AddValue("factory", "[ID] pile|level|floors|income|incomebase|unlocked|current", FactoryValue);
    registry.AddValue("coins", "", [](const Args& a) -> std::optional<std::string> {
        // Takes no arguments, and gives an empty result while the coin manager does not exist.
        if (!a.empty() || !CoinMgr::HasInstance()) return std::nullopt;
        return Number(CoinMgr::Instance()->mCoin());
    });
}

} // namespace Kiln
