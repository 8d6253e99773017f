/*
 * Lets automation claim a mission and read what a slot holds. Both entries turn a word into a slot
 * through SlotNumber and Slot, which deal with bad numbers and a missing manager. On failure the
 * command answers with an error, the value with nullopt.
 */
#include "meta/missions/MissionCommands.h"

#include "framework/util/Util.h"
#include "meta/missions/MissionMgr.h"
#include "platform/automation/CommandArgs.h"
#include "platform/automation/CommandRegistry.h"

#include <string>
#include <vector>

namespace Kiln {

namespace {

using Args = std::vector<std::string>;
using Engine::CommandArgs;
using Engine::CommandReply;

// Slots are counted from 0; a number past the last names no slot.
Engine::ArgValue<int64_t> SlotNumber(const std::string& word) { return CommandArgs::Int("SLOT", word, 0, 2147483647); }

// Returns a pointer the manager's list still owns, or null when missions are off, no manager
// exists or the index is past the end. Just the upper end is tested here: SlotNumber's lower limit
// of 0 keeps a negative index from becoming a huge size_t.
MissionInfo* Slot(int64_t index) {
    if (!MissionMgr::IsEnabled || !MissionMgr::HasInstance()) return nullptr;
    auto& slots = MissionMgr::Instance()->mCurMissionList;
    if (index >= static_cast<int64_t>(slots.size())) return nullptr;
    return slots[static_cast<size_t>(index)].get();
}

std::string Number(double v) { return Tallow::Util::DoubleText(v).str(); }

} // namespace

void MissionCommands::Register(Engine::CommandRegistry& registry) {
    registry.AddCommand("mission", "claim SLOT", [](const Args& a) {
        if (a.size() != 2 || a[0] != "claim") return CommandReply::Error("usage: mission claim SLOT");
        auto slot = SlotNumber(a[1]);
        if (!slot) return CommandReply::Error(slot.error);
        MissionInfo* info = Slot(*slot);
        if (info == nullptr) return CommandReply::Error("no mission slot " + a[1]);
        // A mission that can't be claimed yet is a normal answer, Ok with "false", and not an
        // error.
        if (!info->CanComplete().mSuccess) return CommandReply::Ok("false");
        // Calls CompleteMission directly, where the row's button goes through OnCompleteMission.
        MissionMgr::Instance()->CompleteMission(info->MissionIndex);
        return CommandReply::Ok("true");
    });
    registry.AddValue("mission", "SLOT | hint", [](const Args& a) -> std::optional<std::string> {
        if (a.size() != 1) return std::nullopt;
        if (a[0] == "hint") {
            if (!MissionMgr::IsEnabled || !MissionMgr::HasInstance()) return std::nullopt;
            return std::to_string(MissionMgr::Instance()->CompleteCount);
        }
        auto slot = SlotNumber(a[0]);
        // A word that is no valid slot number ends as null too, so it gets the same nullopt as a
        // slot that doesn't exist.
        MissionInfo* info = slot ? Slot(*slot) : nullptr;
        if (info == nullptr) return std::nullopt;
        if (info->MissionType() == MissionType::Null) return std::string("Null");
        // The order is type, progress, target, reward amount and reward type, with a space
        // between; scripts that split the line depend on it.
        return Tallow::EnumToText(info->MissionType()) + " " + Number(info->mData.Val()) + " " +
               Number(info->mTarget.Val()) + " " + std::to_string(info->mReward.Val()) + " " +
               Tallow::EnumToText(info->mRewardType.Val());
    });
}

} // namespace Kiln
