#include "meta/missions/MissionCommands.h"

#include "framework/save/NumberText.h"
#include "framework/util/Util.h"
#include "meta/missions/MissionMgr.h"
#include "platform/automation/CommandRegistry.h"

#include <string>
#include <vector>

namespace Kiln {

namespace {

using Args = std::vector<std::string>;
using Engine::CommandReply;

MissionInfo* Slot(const std::string& text) {
    if (!MissionMgr::IsEnabled || !MissionMgr::HasInstance()) return nullptr;
    auto index = Tallow::NumberText::ParseInt(text);
    auto& slots = MissionMgr::Instance()->mCurMissionList;
    if (!index || *index < 0 || *index >= static_cast<int>(slots.size())) return nullptr;
    return slots[static_cast<size_t>(*index)].get();
}

std::string Number(double v) { return Tallow::Util::DoubleText(v).str(); }

} // namespace

void MissionCommands::Register(Engine::CommandRegistry& registry) {
    registry.AddCommand("mission", "claim SLOT", [](const Args& a) {
        if (a.size() != 2 || a[0] != "claim") return CommandReply::Error("usage: mission claim SLOT");
        MissionInfo* info = Slot(a[1]);
        if (info == nullptr) return CommandReply::Error("no mission slot " + a[1]);
        if (!info->CanComplete().mSuccess) return CommandReply::Ok("false");
        MissionMgr::Instance()->CompleteMission(info->MissionIndex);
        return CommandReply::Ok("true");
    });
    registry.AddValue("mission", "SLOT | hint", [](const Args& a) -> std::optional<std::string> {
        if (a.size() != 1) return std::nullopt;
        if (a[0] == "hint") {
            if (!MissionMgr::IsEnabled || !MissionMgr::HasInstance()) return std::nullopt;
            return std::to_string(MissionMgr::Instance()->CompleteCount);
        }
        MissionInfo* info = Slot(a[0]);
        if (info == nullptr) return std::nullopt;
        if (info->MissionType() == MissionType::Null) return std::string("Null");
        return Tallow::EnumToText(info->MissionType()) + " " + Number(info->mData.Val()) + " " +
               Number(info->mTarget.Val()) + " " + std::to_string(info->mReward.Val()) + " " +
               Tallow::EnumToText(info->mRewardType.Val());
    });
}

} // namespace Kiln
