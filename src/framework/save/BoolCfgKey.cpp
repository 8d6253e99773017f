/*
 * Binds a bool to one LocalSave entry: the constructor loads it, and later sets reach SaveVal
 * through the base class.
 */
#include "framework/save/BoolCfgKey.h"

#include "framework/save/LocalSave.h"

#include <utility>

namespace Tallow {

BoolCfgKey::BoolCfgKey(std::string key, bool defaultVal) : CfgKey(std::move(key), defaultVal) { Load(); }

void BoolCfgKey::SaveVal(const std::string& key, bool val) { LocalSave::SetBool(key, val); }

bool BoolCfgKey::LoadVal(const std::string& key, bool defaultVal) { return LocalSave::GetBool(key, defaultVal); }

} // namespace Tallow
