/*
 * Keeps the no-adverts state and the daily counts of rewards given without an advert. Init creates
 * the saved keys and must run before the state is changed or a reward counted. Each counter's name
 * holds its reason and date, so a new day starts at 0 simply by using a new name. IncLimitCount
 * records the names in mKeys, which is how ClearNoUsedData later finds the old ones to delete.
 */
#include "meta/ads/NoAdMgr.h"

#include "framework/events/EventManager.h"
#include "framework/events/game/LGEventGameSave.h"
#include "framework/save/LocalSave.h"
#include "framework/util/Util.h"
#include "platform/Log.h"

#include <algorithm>
#include <fmt/format.h>

namespace Kiln {

namespace {

// Days since 0001-01-01 to a proleptic Gregorian date.
void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    // Shift to days since 0000-03-01, where leap days fall at the year's end.
    int64_t z = days + 306;
    // The calendar repeats every 400 years, or 146097 days. Day 0 gives z = 306, era 0, doy 306
    // and mp 10, which comes out as 1 January of year 1.
    const int64_t era = z / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing, to keep the result within 0 to 399. On a cycle's
    // last day, doe 146096, the last term turns 146000 into 145999, so the year is 399 and not
    // 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // The counted year starts in March, so January and February belong to the next calendar year.
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

} // namespace

void NoAdMgr::Init() {
    mNoAd = std::make_unique<Tallow::BoolCfgKey>("Global_NoAd", false);
    mNoAdEndTime = std::make_unique<Tallow::LongCfgKey>("Global_NoAd_EndTime", 0);
    mKeys = std::make_unique<Tallow::StrListCfgKey>("NoAdLimit_Keys", std::vector<std::string>{});
    IsEnabled = true;
}

double NoAdMgr::LeftTimeOfNoAd() const {
    // A stored 0 means no period was set. Otherwise the value is an absolute time, and one already
    // past gives 0, not a negative number.
    if (!mNoAdEndTime || mNoAdEndTime->Val() == 0) return 0.0;
    return std::max(0.0, static_cast<double>(mNoAdEndTime->Val()) - Tallow::Util::CurrentSecondsOfDouble());
}

void NoAdMgr::NoAd() {
    mNoAd->Val(true);
    Tallow::EventManager::Broadcast(Tallow::LGEventGameSave());
}

void NoAdMgr::IncNoAdForSecs(int secs) {
    if (LeftTimeOfNoAd() > 0.0) mNoAdEndTime->Val(mNoAdEndTime->Val() + secs);
    else mNoAdEndTime->Val(Tallow::Util::CurrentSeconds() + secs);
    Tallow::EventManager::Broadcast(Tallow::LGEventGameSave());
}

std::string NoAdMgr::TodayText() {
    int y = 0, m = 0, d = 0;
    CivilFromDays(Tallow::Util::CurrentSeconds() / 86400, y, m, d);
    return fmt::format("{:04}_{:02}_{:02}", y, m, d);
}

std::string NoAdMgr::LimitKeyName(CommonAdType type) {
    return "NoAdLimit_" + Tallow::EnumToText(type) + "_" + TodayText();
}

Tallow::IntCfgKey* NoAdMgr::QueryLimitCfg(CommonAdType type) {
    const std::string name = LimitKeyName(type);
    auto it = mLimits.find(name);
    if (it != mLimits.end()) return it->second.get();
    // Emptying the cache destroys its counters, so a pointer returned earlier is no longer valid.
    // Use the result at once and do not keep it.
    if (mLimits.size() >= kMaxCachedLimits) mLimits.clear();
    auto key = std::make_unique<Tallow::IntCfgKey>(name, 0);
    Tallow::IntCfgKey* raw = key.get();
    mLimits.emplace(name, std::move(key));
    return raw;
}

void NoAdMgr::IncLimitCount(CommonAdType type, int count) {
    if (!IsNoAd()) return;
    Tallow::IntCfgKey* key = QueryLimitCfg(type);
    key->Val(key->Val() + count);
    std::vector<std::string> keys = mKeys->Val();
    // Each name is listed once, however often its counter grows.
    if (std::find(keys.begin(), keys.end(), key->Key()) == keys.end()) {
        keys.push_back(key->Key());
        mKeys->Val(keys);
    }
}

int NoAdMgr::QueryUsedCount(CommonAdType type) { return QueryLimitCfg(type)->Val(); }

// With a maximum of 3, the answer turns true once three are used. While adverts are on it is false
// and no counter is opened.
bool NoAdMgr::IsLimiteForMax(CommonAdType type, int maxCount) { return IsNoAd() && QueryUsedCount(type) >= maxCount; }

void NoAdMgr::ClearNoUsedData() {
    const std::string today = TodayText();
    std::vector<std::string> kept;
    for (const std::string& name : mKeys->Val()) {
        Engine::Log::Info("ClearNoUsedData key:{}", name);
        if (name.find(today) != std::string::npos) {
            kept.push_back(name);
            continue;
        }
        // The cached counter goes together with its saved key, so a later query cannot return the
        // old object.
        mLimits.erase(name);
        Tallow::LocalSave::DeleteKey(name);
    }
    mKeys->Val(kept);
}

} // namespace Kiln
