#pragma once

#include "framework/save/DoubleCfgKey.h"
#include "framework/save/IntCfgKey.h"
#include "meta/missions/MissionInfo.h"
#include "refdata/tables/missions/MissionType.h"

#include <string>
#include <utility>

namespace Kiln {

// A lifetime counter ("MissionMgr_TotalEarn", ...) and the table kind whose
// progress it is: a slot of that kind shows the counter's value, so a table
// mission also counts what happened before it was offered.
template <typename T, typename Key>
class MissionTrigger {
public:
    MissionTrigger(std::string key, MissionType servesType) : mServesType(servesType), mKey(std::move(key), T{}) {}

    T Val() const { return mKey.Val(); }
    void IncData(T v) { mKey.Val(mKey.Val() + v); }
    void SetData(T v) { mKey.Val(v); }
    void ProcessMission(MissionInfo* info) const {
        if (info != nullptr) info->ResetData(static_cast<double>(mKey.Val()));
    }

    const MissionType mServesType;

private:
    Key mKey;
};

using DoubleMT = MissionTrigger<double, Tallow::DoubleCfgKey>;
using IntMT = MissionTrigger<int32_t, Tallow::IntCfgKey>;

} // namespace Kiln
