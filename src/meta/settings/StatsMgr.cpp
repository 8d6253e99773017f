/*
 * Keeps four lifetime counts in stored integer keys and passes earnings, spending and play time on
 * from the missions and the global data. Init creates the keys before it subscribes, because the
 * event handlers dereference them without a null test. A handler first asks Counts whether this
 * object is the current instance; then Inc raises the key by one. The destructor undoes the
 * subscriptions that Init made.
 */
#include "meta/settings/StatsMgr.h"

#include "data/DataMgr.h"
#include "framework/events/EventManager.h"
#include "framework/events/game/LGEventFactoryUpLevel.h"
#include "framework/events/game/LGEventFloorUnlock.h"
#include "framework/events/game/LGEventPrestigeUpgrade.h"
#include "framework/events/game/LGRVRewardUser.h"
#include "meta/missions/MissionMgr.h"

#include <limits>

namespace Kiln {

using Tallow::EventManager;

namespace {

// Counts are never negative; a damaged save reads as no count at all.
constexpr Tallow::LoadBounds<int32_t> kCountBounds{0, std::numeric_limits<int32_t>::max()};

} // namespace

// An instance whose Init never ran has nothing to remove. The list must mirror the one in Init: a
// listener left behind would be called on a destroyed object.
StatsMgr::~StatsMgr() {
    if (!mListening) return;
    EventManager::RemoveListener<Tallow::LGEventFloorUnlock>(this, &StatsMgr::OnFloorUnlock);
    EventManager::RemoveListener<Tallow::LGEventPrestigeUpgrade>(this, &StatsMgr::OnPrestigeUpgrade);
    EventManager::RemoveListener<Tallow::LGEventFactoryUpLevel>(this, &StatsMgr::OnFactoryUpLevel);
    EventManager::RemoveListener<Tallow::LGRVRewardUser>(this, &StatsMgr::OnRewardUser);
}

void StatsMgr::Init() {
    // The counts are stored under these names, so a renamed key starts again from 0.
    mKeyFloorsUnlocked = std::make_unique<Tallow::IntCfgKey>("Stats_FloorsUnlocked", 0, kCountBounds);
    mKeyPrestiges = std::make_unique<Tallow::IntCfgKey>("Stats_Prestiges", 0, kCountBounds);
    mKeyFactoryLevelUps = std::make_unique<Tallow::IntCfgKey>("Stats_FactoryLevelUps", 0, kCountBounds);
    mKeyAdsWatched = std::make_unique<Tallow::IntCfgKey>("Stats_AdsWatched", 0, kCountBounds);
    EventManager::AddListener<Tallow::LGEventFloorUnlock>(this, &StatsMgr::OnFloorUnlock);
    EventManager::AddListener<Tallow::LGEventPrestigeUpgrade>(this, &StatsMgr::OnPrestigeUpgrade);
    EventManager::AddListener<Tallow::LGEventFactoryUpLevel>(this, &StatsMgr::OnFactoryUpLevel);
    EventManager::AddListener<Tallow::LGRVRewardUser>(this, &StatsMgr::OnRewardUser);
    mListening = true;
    IsEnabled = true;
}

double StatsMgr::mTotalEarn() const {
    // The flag is static and says nothing about an instance being there, so both are tested before
    // the pointer is used.
    return MissionMgr::IsEnabled && MissionMgr::HasInstance() ? MissionMgr::Instance()->mTotalEarn.Val() : 0.0;
}

double StatsMgr::mTotalSpend() const {
    return MissionMgr::IsEnabled && MissionMgr::HasInstance() ? MissionMgr::Instance()->mTotalSpend.Val() : 0.0;
}

double StatsMgr::mPlaySeconds() const { return DataMgr::HasInstance() ? DataMgr::Instance()->mPlaySeconds() : 0.0; }

// Stops at the top rather than wrapping to a negative count.
void StatsMgr::Inc(Tallow::IntCfgKey& key) {
    // A count of 2147483646 is raised once more; at 2147483647 further events leave it alone.
    if (key.Val() < std::numeric_limits<int32_t>::max()) key.Val(key.Val() + 1);
}

void StatsMgr::OnFloorUnlock(const Tallow::LGEventFloorUnlock&) {
    if (Counts()) Inc(*mKeyFloorsUnlocked);
}

void StatsMgr::OnPrestigeUpgrade(const Tallow::LGEventPrestigeUpgrade&) {
    if (Counts()) Inc(*mKeyPrestiges);
}

void StatsMgr::OnFactoryUpLevel(const Tallow::LGEventFactoryUpLevel&) {
    if (Counts()) Inc(*mKeyFactoryLevelUps);
}

void StatsMgr::OnRewardUser(const Tallow::LGRVRewardUser&) {
    if (Counts()) Inc(*mKeyAdsWatched);
}

} // namespace Kiln
