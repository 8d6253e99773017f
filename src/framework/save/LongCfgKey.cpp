#include "framework/save/LongCfgKey.h"

#include "framework/save/LocalSave.h"

#include <utility>

namespace Tallow {

LongCfgKey::LongCfgKey(std::string key, int64_t defaultVal) : CfgKey(std::move(key), defaultVal) { Load(); }

void LongCfgKey::SaveVal(const std::string& key, int64_t val) { LocalSave::SetLong(key, val); }

int64_t LongCfgKey::LoadVal(const std::string& key, int64_t defaultVal) { return LocalSave::GetLong(key, defaultVal); }

} // namespace Tallow
