#include "framework/save/DoubleCfgKey.h"

#include "framework/save/LocalSave.h"

#include <utility>

namespace Tallow {

DoubleCfgKey::DoubleCfgKey(std::string key, double defaultVal) : CfgKey(std::move(key), defaultVal) { Load(); }

void DoubleCfgKey::SaveVal(const std::string& key, double val) { LocalSave::SetDouble(key, val); }

double DoubleCfgKey::LoadVal(const std::string& key, double defaultVal) { return LocalSave::GetDouble(key, defaultVal); }

} // namespace Tallow
