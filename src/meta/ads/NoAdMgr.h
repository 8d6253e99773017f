#pragma once

#include "data/CommonAdType.h"
#include "framework/save/BoolCfgKey.h"
#include "framework/save/IntCfgKey.h"
#include "framework/save/LongCfgKey.h"
#include "framework/save/StrListCfgKey.h"
#include "framework/singleton/LogicSingleton.h"

#include <map>
#include <memory>
#include <string>

namespace Kiln {

// The no-adverts state: for ever, or until a stored end time. A no-ads
// player gets rewards without adverts, capped per reason and local day by
// dated counters ("NoAdLimit_<reason>_yyyy_MM_dd"); other days' counters are
// deleted when the game loses focus.
class NoAdMgr : public Tallow::LogicSingleton<NoAdMgr> {
public:
    static inline bool IsEnabled = false;
    // The cache of opened counters is emptied once it holds this many.
    static constexpr size_t kMaxCachedLimits = 21;

    void Init() override;
    void Clear() override {}

    bool IsNoAd() const { return IsNoAdForever() || LeftTimeOfNoAd() > 0.0; }
    bool IsNoAdForever() const { return mNoAd && mNoAd->Val(); }
    double LeftTimeOfNoAd() const;

    void NoAd();
    // Adds to the time that remains, or starts from now when none does.
    void IncNoAdForSecs(int secs);

    Tallow::IntCfgKey* QueryLimitCfg(CommonAdType type);
    // Counts advert-free rewards; only while no-ads is on.
    void IncLimitCount(CommonAdType type, int count);
    int QueryUsedCount(CommonAdType type);
    bool IsLimiteForMax(CommonAdType type, int maxCount);
    void ClearNoUsedData();

    // "yyyy_MM_dd" of the local day of the engine clock.
    static std::string TodayText();
    static std::string LimitKeyName(CommonAdType type);

    std::unique_ptr<Tallow::BoolCfgKey> mNoAd;
    std::unique_ptr<Tallow::LongCfgKey> mNoAdEndTime;
    std::unique_ptr<Tallow::StrListCfgKey> mKeys;
    std::map<std::string, std::unique_ptr<Tallow::IntCfgKey>> mLimits;
};

} // namespace Kiln
