/*
 * Binds a double to one LocalSave entry, with optional bounds that apply on loading only; SaveVal
 * writes values as given.
 */
#include "framework/save/DoubleCfgKey.h"

#include "framework/save/LocalSave.h"

#include <utility>

namespace Tallow {

DoubleCfgKey::DoubleCfgKey(std::string key, double defaultVal) : CfgKey(std::move(key), defaultVal) { Load(); }

DoubleCfgKey::DoubleCfgKey(std::string key, double defaultVal, LoadBounds<double> bounds)
    : CfgKey(std::move(key), defaultVal), mBounds(bounds) {
    // Must follow the setting of mBounds, which LoadVal reads during this call.
    Load();
}

void DoubleCfgKey::SaveVal(const std::string& key, double val) { LocalSave::SetDouble(key, val); }

double DoubleCfgKey::LoadVal(const std::string& key, double defaultVal) {
    double value = LocalSave::GetDouble(key, defaultVal);
    return mBounds ? RepairLoaded(key, value, *mBounds) : value;
}

} // namespace Tallow
