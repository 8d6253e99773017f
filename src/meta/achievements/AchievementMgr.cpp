/*
 * Owns the achievements, grouped by factory, and keeps their counts up to date from product and
 * coin events. The economy reads the resulting profit through hooks bound in Init, and the shared
 * subject signals when that profit changes. Windows and commands work on the same AchievementData
 * objects through pointers handed out here.
 */
#include "meta/achievements/AchievementMgr.h"

#include "economy/hook/EconomyHooks.h"
#include "framework/events/EventManager.h"
#include "framework/events/game/LGEventAddProduct.h"
#include "framework/events/game/LGEventEarnCoin.h"
#include "platform/Log.h"
#include "refdata/tables/achievements/RefAchievement.h"

namespace Kiln {

void AchievementMgr::Init() {
    // Filled before the listeners and hooks are attached, so no event or profit query meets an
    // empty dictionary.
    InitDic();
    Tallow::EventManager::AddListener<Tallow::LGEventAddProduct>(this, &AchievementMgr::OnAddProduct);
    Tallow::EventManager::AddListener<Tallow::LGEventEarnCoin>(this, &AchievementMgr::OnEarnCoin);
    EconomyHooks& hooks = EconomyHooks::Bound();
    // The hooks keep this object's address and that of mSubject, so they must not be used after
    // the manager is gone.
    hooks.AchievementProfit = [this](int facID) { return GetProfit(facID); };
    hooks.AchievementSubject = &mSubject;
    IsEnabled = true;
}

void AchievementMgr::InitDic() {
    // Clearing destroys the AchievementData objects, so pointers taken earlier become invalid.
    mInfoDic.clear();
    for (const auto& [index, ref] : RefAchievement::cacheMap())
        mInfoDic[ref->FactoryID].push_back(std::make_unique<AchievementData>(ref.get()));
}

float AchievementMgr::GetProfit(int facID) const {
    auto it = mInfoDic.find(facID);
    if (it == mInfoDic.end()) return 0.0f;
    float sum = 0.0f;
    for (const auto& data : it->second) {
        // Claimed rows only: with 0.1 and 0.2 claimed and 0.5 merely reached, the factory's bonus
        // is 0.3.
        if (data->mState() == AchievementState::Complete) sum += data->mRefAchievement->Profit;
    }
    return sum;
}

std::vector<std::unique_ptr<AchievementData>>& AchievementMgr::GetDataList(int facID) {
    Engine::Log::Info("GetDataList facID {0} infoDic {1}", facID, mInfoDic.size());
    auto it = mInfoDic.find(facID);
    if (it == mInfoDic.end()) {
        // The list is returned by mutable reference, so anything a caller put into it is dropped
        // before it is handed out again.
        mEmpty.clear();
        return mEmpty;
    }
    Engine::Log::Info("GetDataList facID {0} dataList {1}", facID, it->second.size());
    return it->second;
}

int AchievementMgr::GetCanCompleteCount(int facID) const {
    auto it = mInfoDic.find(facID);
    if (it == mInfoDic.end()) return 0;
    int count = 0;
    for (const auto& data : it->second) {
        if (data->mCanComplete()) ++count;
    }
    return count;
}

AchievementData* AchievementMgr::DataOfID(int achievementID) const {
    // The dictionary is keyed by factory, so finding an achievement by its own id means searching
    // every list.
    for (const auto& [facID, list] : mInfoDic) {
        for (const auto& data : list) {
            if (data->mAchievementID() == achievementID) return data.get();
        }
    }
    return nullptr;
}

void AchievementMgr::CountFloor(int facID, int floorID) {
    auto it = mInfoDic.find(facID);
    if (it == mInfoDic.end()) return;
    // Each event counts as 1, whatever amount it stands for; AddValue filters by floor.
    for (const auto& data : it->second) data->AddValue(floorID, 1);
}

void AchievementMgr::OnAddProduct(const Tallow::LGEventAddProduct& e) { CountFloor(e.mFactoryID, e.mFloorID); }

// Here the event's mTargetID takes the place of the floor id.
void AchievementMgr::OnEarnCoin(const Tallow::LGEventEarnCoin& e) { CountFloor(e.mFactoryID, e.mTargetID); }

} // namespace Kiln
