/*
 * Counts the seconds without a flying reward, launches the next one and pays out what its advert
 * earned. LogicUpdate drives it: when the wait runs out, OpenFly draws a kind into curRewardType
 * and sends ShowFlyReward, and the count then stands still until OnFlyHidden clears IsShowFly.
 * Init has to run before the side-button calls, because they look their kind up in the map it
 * fills.
 */
#include "meta/fly/FlyMgr.h"

#include "data/DataMgr.h"
#include "economy/buff/BufferMgr.h"
#include "economy/coin/CoinMgr.h"
#include "economy/factory/FactoryMgr.h"
#include "framework/events/EventManager.h"
#include "framework/events/game/UIEventSummonHeroByAD.h"
#include "framework/send/Send.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"

#include <vector>

namespace Kiln {

void FlyMgr::Init() {
    mFlyBtnLogics.clear();
    // One entry per enum value, since OpenFlyBtn and CloseFlyBtn use at(), which throws for a kind
    // without an entry.
    for (const auto& entry : Tallow::EnumEntries<FlyRewardType>()) mFlyBtnLogics.emplace(entry.value, FlyBtnLogic(entry.value));
    IsEnabled = true;
}

void FlyMgr::LogicUpdate() {
    UpdateFlyTime();
    for (auto& [type, logic] : mFlyBtnLogics) logic.UpdateFlyBtn();
}

void FlyMgr::UpdateFlyTime() {
    if (IsShowFly) return;
    curShowFlyTime += Engine::Time::deltaTime();
    if (curShowFlyTime >= static_cast<float>(DataMgr::Instance()->MaxShowFlyTime)) OpenFly();
}

void FlyMgr::OpenFly() {
    curShowFlyTime = 0.0f;
    // The flag and the kind are set before the send: the listener reads curRewardType, and one
    // with nothing to fly calls OnFlyHidden, whose false must not be overwritten afterwards.
    IsShowFly = true;
    ChooseRewardType();
    Tallow::Send::SendMsg(Tallow::SendType::ShowFlyReward);
}

void FlyMgr::OnFlyHidden() { IsShowFly = false; }

void FlyMgr::OpenFlyBtn(FlyRewardType type) {
    if (type == FlyRewardType::AddHero && !IsFlyTypeEnable(FlyRewardType::AddHero)) {
        Engine::Log::Info("FlyMgr IsFlyTypeEnable false {0}", Tallow::EnumToText(type));
        return;
    }
    mFlyBtnLogics.at(type).OpenFlyBtn();
}

void FlyMgr::CloseFlyBtn(FlyRewardType type) { mFlyBtnLogics.at(type).CloseFlyBtn(); }

bool FlyMgr::IsFlyTypeEnable(FlyRewardType type) const {
    if (type != FlyRewardType::AddHero) return true;
    return mFuncCheckAddHero && mFuncCheckAddHero();
}

// Without a buff manager nothing counts as running; Coin and AddHero have no buff to check.
bool FlyMgr::BuffRunning(FlyRewardType type) const {
    if (!BufferMgr::HasInstance()) return false;
    const BufferMgr* buffs = BufferMgr::Instance();
    switch (type) {
    case FlyRewardType::Boost:
        return buffs->BoostOpen;
    case FlyRewardType::Profit:
        return buffs->ProfitOpen();
    case FlyRewardType::AutoCollect:
        return buffs->AutoCollectOpen;
    default:
        return false;
    }
}

FlyRewardType FlyMgr::ChooseRewardType() {
    std::vector<FlyRewardType> kinds;
    for (FlyRewardType type : DataMgr::Instance()->FlyRewardTypes) {
        if (IsFlyTypeEnable(type) && !BuffRunning(type)) kinds.push_back(type);
    }
    // The index relies on Range leaving out its upper bound: three kinds give 0, 1 or 2. A kind
    // listed twice in FlyRewardTypes has two chances.
    curRewardType = kinds.empty() ? FlyRewardType::Coin
                                  : kinds[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(kinds.size())))];
    return curRewardType;
}

double FlyMgr::DrawCashReward() const {
    const DataMgr* data = DataMgr::Instance();
    // An income of 10 per second and a draw of 60 seconds make 600 coins.
    return FactoryMgr::Instance()->IncomeBasePerSec() *
           Engine::Random::Range(data->FlyCashRewardMinSeconds, data->FlyCashRewardMaxSeconds);
}

void FlyMgr::PayOffer(FlyRewardType type, double coinReward) {
    switch (type) {
    case FlyRewardType::AddHero:
        Tallow::EventManager::Broadcast(Tallow::UIEventSummonHeroByAD());
        break;
    case FlyRewardType::AutoCollect:
        BufferMgr::Instance()->OpenAutoCollect();
        break;
    case FlyRewardType::Boost:
        BufferMgr::Instance()->OpenBoost();
        break;
    case FlyRewardType::Profit:
        BufferMgr::Instance()->OpenProfitBuff(-1);
        break;
    case FlyRewardType::Coin:
        CoinMgr::Instance()->AddCoin(coinReward);
        break;
    }
    CloseFlyBtn(type);
}

} // namespace Kiln
