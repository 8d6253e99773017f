#pragma once

#include "data/FlyRewardType.h"
#include "framework/singleton/LogicSingleton.h"
#include "meta/fly/FlyBtnLogic.h"

#include <functional>
#include <map>

namespace Kiln {

// The flying reward's timing and offer: a new one is launched (ShowFlyReward
// on the broadcast channel) once no flying reward has been on screen for
// MaxShowFlyTime seconds; the flying object tells the manager when it hides.
// A declined offer becomes a side button (ShowFlyBtn [kind, shown]) for
// MaxAdBtnSecs. The offer window pays through PayOffer once its advert is
// earned.
class FlyMgr : public Tallow::LogicSingleton<FlyMgr> {
public:
    using FuncCheckAddHero = std::function<bool()>;

    static inline bool IsEnabled = false;

    void Init() override;
    void Clear() override {}
    void LogicUpdate() override;

    void OpenFly();
    // The flying object left the screen (flew off or was tapped): the wait
    // for the next one starts now.
    void OnFlyHidden();
    void OpenFlyBtn(FlyRewardType type);
    void CloseFlyBtn(FlyRewardType type);
    // AddHero needs a hero provider that says yes: without one the offer
    // could only show a level-0 hero and pay nothing.
    bool IsFlyTypeEnable(FlyRewardType type) const;

    // The kind a new flying reward carries: one of FlyRewardTypes, minus the
    // kinds that cannot be offered and the buffs already running, drawn
    // uniformly; Coin when nothing is left. Stored in curRewardType.
    FlyRewardType ChooseRewardType();
    // The coins of a free-cash offer: base income x U[min, max] seconds.
    double DrawCashReward() const;
    // What an earned advert of the offer pays; coins only for Coin. Closes
    // that kind's side button.
    void PayOffer(FlyRewardType type, double coinReward);

    FuncCheckAddHero mFuncCheckAddHero;
    std::map<FlyRewardType, FlyBtnLogic> mFlyBtnLogics;
    bool IsShowFly = false;
    float curShowFlyTime = 0.0f; // seconds without a flying reward
    FlyRewardType curRewardType = FlyRewardType::Coin;

private:
    void UpdateFlyTime();
    bool BuffRunning(FlyRewardType type) const;
};

} // namespace Kiln
