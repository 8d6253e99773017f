#pragma once

#include "framework/core/RewardType.h"
#include "refdata/loader/RefRecord.h"
#include "refdata/tables/missions/MissionType.h"

#include <string>
#include <string_view>

namespace Kiln {

// One authored mission of refdata/mission, keyed by "MissionId", offered in
// table order before any made-up mission.
class RefMission : public RefRecord<RefMission> {
public:
    static constexpr std::string_view kClassName = "RefMission";
    static constexpr std::string_view kKeyError = "error RefMission key:";

    int MissionId = 0;
    int IsActive = 0; // 0 leaves the row out of the game
    ::Kiln::MissionType MissionType{};
    int Condition = 0; // the target
    std::string Desc;  // {0} is the target in the short number form
    Tallow::RewardType RewardType{};
    int RewardValue = 0; // seconds of income for DynamicCoin

    std::string_view GetFirstKeyName() const override { return "MissionId"; }
    void LoadByLine(const RowMap& row, int lineNo) override;
};

} // namespace Kiln
