/*
 * Turns four countdowns into pending tips. Each frame LogicUpdate ticks those whose kind has room;
 * one that runs out calls its Random method, which picks a table record and passes a new TipInfo
 * to Show, which stores and announces it. The pending list is the shared state: its counts per
 * kind hold the countdowns back until tips are released. Init creates the countdowns, so it must
 * run before the first LogicUpdate.
 */
#include "meta/tips/TipMgr.h"

#include "data/DataMgr.h"
#include "economy/factory/FactoryMgr.h"
#include "economy/upgrade/UpgradeMgr.h"
#include "framework/send/Send.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "refdata/tables/tips/RefTipGift.h"
#include "refdata/tables/tips/RefTipGuide.h"
#include "refdata/tables/tips/RefTipNew.h"

#include <algorithm>
#include <any>

namespace Kiln {

namespace {

// Gives 0 while upgrades are switched off or have no instance, so the callers' formulas fall back
// to their base values.
float UpgradeProfit(ProfitType type, int facID) {
    return UpgradeMgr::IsEnabled && UpgradeMgr::HasInstance() ? UpgradeMgr::Instance()->GetProfit(type, facID) : 0.0f;
}

// Takes the first match in the map's order, or null when no row has the type; the callers then
// offer nothing.
const RefTipGift* FirstGift(TipGiftType type) {
    for (const auto& [index, ref] : RefTipGift::cacheMap()) {
        if (ref->TipGiftType == type) return ref.get();
    }
    return nullptr;
}

} // namespace

void TipMgr::Init() {
    mGiftCountDown = std::make_unique<Tallow::CountDown>(baseGiftTime, [this] { RandomGift(); }, "TipGift");
    mGoldCountDown = std::make_unique<Tallow::CountDown>(baseGoldTime, [this] { RandomGold(); }, "TipGold");
    mGuideCountDown = std::make_unique<Tallow::CountDown>(randomGuideTime, [this] { RandomGuide(); }, "TipGuide");
    mNewsCD = std::make_unique<Tallow::CountDown>(spawnTime, [this] { RandomNews(); }, "TipNews");
    IsEnabled = true;
}

void TipMgr::LogicUpdate() {
    if (mIsGiftFull()) {
        // Both gift countdowns are reset here, not just left unticked like the guide and news
        // ones, so room for a gift is followed by a fresh interval.
        mGiftCountDown->Reset();
        mGoldCountDown->Reset();
    } else {
        mGiftCountDown->Tick();
        mGoldCountDown->Tick();
    }
    if (!mIsGuideFull()) mGuideCountDown->Tick();
    if (CanShowNews() && !mIsNewsFull()) mNewsCD->Tick();
}

void TipMgr::RandomGift() {
    mGiftCountDown->mTargetTime = baseGiftTime;
    // The first gift is certain, since value() never exceeds 1. Later about half the draws end
    // without a tip. The flag drops only once a record is found.
    float chance = firstGift ? 1.0f : 0.5f;
    if (Engine::Random::value() > chance) return;
    const RefTipGift* record = FirstGift(TipGiftType::Cash);
    if (record == nullptr) return;
    firstGift = false;
    Show(std::make_unique<TipInfo>(TipType::Gift, record->IconStr, record));
}

void TipMgr::RandomGold() {
    // 50 seconds sooner per 1.0 of the gold research bonus; from the next
    // interval on.
    float profit = UpgradeProfit(ProfitType::GoldProduct, FactoryMgr::Instance()->CurFacID());
    // With the default base, a bonus of 0.5 gives 180 - 25 = 155 seconds.
    mGoldCountDown->mTargetTime = baseGoldTime + profit / -0.02f;
    const RefTipGift* record = FirstGift(TipGiftType::GoldProduct);
    if (record == nullptr) return;
    Show(std::make_unique<TipInfo>(TipType::Gift, record->IconStr, record));
}

void TipMgr::RandomGuide() {
    std::vector<const RefTipGuide*> ready;
    for (const auto& [index, ref] : RefTipGuide::cacheMap()) {
        if (CanGuideShow(*ref)) ready.push_back(ref.get());
    }
    // Must come before the draw: Range(0, 0) returns 0, which would index an empty vector.
    if (ready.empty()) return;
    const RefTipGuide* record = ready[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(ready.size())))];
    // Starts the wait for the guide's type, so other rows of the same type wait too.
    UseGuide(*record);
    Show(std::make_unique<TipInfo>(TipType::Guide, record->IconStr, record));
}

void TipMgr::RandomNews() {
    std::vector<const RefTipNew*> all;
    for (const auto& [index, ref] : RefTipNew::cacheMap()) all.push_back(ref.get());
    if (all.empty()) return;
    const RefTipNew* record = all[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(all.size())))];
    Show(std::make_unique<TipInfo>(TipType::News, record->IconStr, record));
}

void TipMgr::Show(std::unique_ptr<TipInfo> info) {
    // Taken before the move, which empties info. The tip is stored before the message goes out, so
    // a receiver can already find it by id.
    TipInfo* shown = info.get();
    mShowInfos.push_back(std::move(info));
    Tallow::Send::SendMsg(Tallow::SendType::ShowTip, {std::any(shown)});
}

// Matches by address and destroys the tip, so pointers to it dangle afterwards; an unknown pointer
// changes nothing.
void TipMgr::ReleaseTipInfo(const TipInfo* info) {
    std::erase_if(mShowInfos, [info](const std::unique_ptr<TipInfo>& p) { return p.get() == info; });
}

TipInfo* TipMgr::TipInfoOfID(int tipID) const {
    for (const auto& info : mShowInfos) {
        if (info->mTipID == tipID) return info.get();
    }
    return nullptr;
}

void TipMgr::UseGuide(const RefTipGuide& record) { mGuideShowTimes[record.TipGuideType] = Engine::Time::time(); }

double TipMgr::mGiftReward() const {
    const DataMgr* data = DataMgr::Instance();
    double secs = Engine::Random::Range(data->FlyCashRewardMinSeconds, data->FlyCashRewardMaxSeconds);
    // For example, 10 coins per second, a draw of 60 seconds and a bonus of 0.5 give 10 x 60 x 1.5
    // = 900.
    return FactoryMgr::Instance()->IncomeBasePerSec() * secs * (1.0 + UpgradeProfit(ProfitType::FreeCash, 0));
}

bool TipMgr::CanGuideShow(const RefTipGuide& record) const {
    auto it = mGuideShowTimes.find(record.TipGuideType);
    if (it == mGuideShowTimes.end()) return true;
    return Engine::Time::time() - it->second >= record.Time;
}

int TipMgr::CountOf(TipType type) const {
    return static_cast<int>(
        std::count_if(mShowInfos.begin(), mShowInfos.end(), [type](const auto& info) { return info->tipType == type; }));
}

} // namespace Kiln
