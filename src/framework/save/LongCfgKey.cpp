/*
 * Keeps one 64-bit integer as decimal text in LocalSave, with optional bounds applied on loading.
 */
#include "framework/save/LongCfgKey.h"

#include "framework/save/LocalSave.h"

#include <utility>

namespace Tallow {

LongCfgKey::LongCfgKey(std::string key, int64_t defaultVal) : CfgKey(std::move(key), defaultVal) { Load(); }

LongCfgKey::LongCfgKey(std::string key, int64_t defaultVal, LoadBounds<int64_t> bounds)
    : CfgKey(std::move(key), defaultVal), mBounds(bounds) {
    // Needs mBounds already set, because LoadVal reads it.
    Load();
}

void LongCfgKey::SaveVal(const std::string& key, int64_t val) { LocalSave::SetLong(key, val); }

int64_t LongCfgKey::LoadVal(const std::string& key, int64_t defaultVal) {
    int64_t value = LocalSave::GetLong(key, defaultVal);
    // Unparsable text arrives here as 0, so a lower bound of 10 turns it into 10.
    return mBounds ? RepairLoaded(key, value, *mBounds) : value;
}

} // namespace Tallow
