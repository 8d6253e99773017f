#pragma once

#include "economy/buff/BuffInfo.h"
#include "framework/reactive/CountDown.h"
#include "framework/reactive/Subject.h"
#include "framework/singleton/LogicSingleton.h"

#include <memory>

namespace Kiln {

// The three timed buffs. Boost and auto-collect run on frame time and end
// with the process; the profit buff has a stored wall-clock end.
class BufferMgr : public Tallow::LogicSingleton<BufferMgr> {
public:
    static inline bool IsEnabled = false;
    static constexpr float Boost_Mul = 2.0f;

    void Init() override;
    void Clear() override {}
    void LogicUpdate() override;

    void ResetMaxAutoCollectTimeByAdd(float addSecs);
    void ResetMaxBoostTimeByAdd(float addSecs);

    // Opening while running restarts the full duration.
    void OpenAutoCollect();
    float GetAutoCollectTime() const;
    void OpenBoost();
    float GetBoostTime() const;
    float GetBoostSpeedMul() const;

    bool ProfitOpen() const;
    float QueryProfitMulti() const;
    float QueryProfitMultiTime() const;
    float mRealMaxProfitSecs() const;
    // -1 opens the tuned default length; running time is extended.
    void OpenProfitBuff(int secs);

    // Tuning, read from the global data manager at Init.
    int MaxAutoCollectSecs = 60;
    float IntervalOfAutoCollectSecs = 0.5f;
    float MAX_BOOST_TIME = 60.0f;
    int MaxProfitSecs = 60;

    bool AutoCollectOpen = false;
    float mAutoCollectTime = 0.0f;
    float mRealMaxAutoCollectTime = 0.0f;
    std::unique_ptr<Tallow::CountDown> mAutoCountDown;

    bool BoostOpen = false;
    float boostTime = 0.0f;
    float mRealMaxBoostTime = 0.0f;

    // Declared before the buff, which keeps a reference to it.
    Tallow::Subject mProfitSubject;
    std::unique_ptr<BuffInfo> mProfitBuff;

private:
    void UpdateAutoCollect();
    void UpdateBoost();
    void ReadTuning();
};

} // namespace Kiln
