/*
 * Stores one float under a key through LocalSave. The constructor calls Load() itself, since
 * virtual calls during base construction cannot reach this class's LoadVal.
 */
#include "framework/save/FloatCfgKey.h"

#include "framework/save/LocalSave.h"

#include <utility>

namespace Tallow {

FloatCfgKey::FloatCfgKey(std::string key, float defaultVal) : CfgKey(std::move(key), defaultVal) { Load(); }

void FloatCfgKey::SaveVal(const std::string& key, float val) { LocalSave::SetFloat(key, val); }

float FloatCfgKey::LoadVal(const std::string& key, float defaultVal) { return LocalSave::GetFloat(key, defaultVal); }

} // namespace Tallow
