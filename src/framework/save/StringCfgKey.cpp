/*
 * Stores one string under a key through LocalSave, with no encoding of its own. Load() runs in
 * this constructor because the base's constructor cannot dispatch to LoadVal here.
 */
#include "framework/save/StringCfgKey.h"

#include "framework/save/LocalSave.h"

#include <utility>

namespace Tallow {

StringCfgKey::StringCfgKey(std::string key, std::string defaultVal) : CfgKey(std::move(key), std::move(defaultVal)) { Load(); }

void StringCfgKey::SaveVal(const std::string& key, const std::string& val) { LocalSave::SetString(key, val); }

std::string StringCfgKey::LoadVal(const std::string& key, const std::string& defaultVal) { return LocalSave::GetString(key, defaultVal); }

} // namespace Tallow
