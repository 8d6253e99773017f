#include "framework/save/IntCfgKey.h"

#include "framework/save/LocalSave.h"

#include <utility>

namespace Tallow {

IntCfgKey::IntCfgKey(std::string key, int32_t defaultVal) : CfgKey(std::move(key), defaultVal) { Load(); }

void IntCfgKey::SaveVal(const std::string& key, int32_t val) { LocalSave::SetInt(key, val); }

int32_t IntCfgKey::LoadVal(const std::string& key, int32_t defaultVal) { return LocalSave::GetInt(key, defaultVal); }

} // namespace Tallow
