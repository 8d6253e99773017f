#pragma once

#include "framework/save/CfgKey.h"
#include "framework/save/EnumNames.h"
#include "framework/save/LocalSave.h"

#include <string>
#include <utility>

namespace Tallow {

// An enumeration in a string entry, as the member's name (the decimal number
// for a value without a name). Reading takes a name in any letter case or a
// number; anything else reads the zero value, not the default.
template <NamedEnum E>
class EnumCfgKey final : public CfgKey<E> {
public:
    EnumCfgKey(std::string key, E defaultVal) : CfgKey<E>(std::move(key), defaultVal) { this->Load(); }

    void SaveVal(const std::string& key, E val) override { LocalSave::SetString(key, EnumToText(val)); }
    E LoadVal(const std::string& key, E defaultVal) override {
        return EnumFromText<E>(LocalSave::GetString(key, EnumToText(defaultVal))).value_or(E{});
    }
};

} // namespace Tallow
