/*
 * Keeps one 32-bit integer in LocalSave and, when bounds were given, repairs what it reads.
 */
#include "framework/save/IntCfgKey.h"

#include "framework/save/LocalSave.h"

#include <utility>

namespace Tallow {

IntCfgKey::IntCfgKey(std::string key, int32_t defaultVal) : CfgKey(std::move(key), defaultVal) { Load(); }

IntCfgKey::IntCfgKey(std::string key, int32_t defaultVal, LoadBounds<int32_t> bounds)
    : CfgKey(std::move(key), defaultVal), mBounds(bounds) {
    // Runs after mBounds is set, because LoadVal reads it.
    Load();
}

void IntCfgKey::SaveVal(const std::string& key, int32_t val) { LocalSave::SetInt(key, val); }

int32_t IntCfgKey::LoadVal(const std::string& key, int32_t defaultVal) {
    int32_t value = LocalSave::GetInt(key, defaultVal);
    // A default outside the bounds is repaired too.
    return mBounds ? RepairLoaded(key, value, *mBounds) : value;
}

} // namespace Tallow
