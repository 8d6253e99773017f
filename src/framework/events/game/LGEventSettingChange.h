#pragma once

#include "framework/events/GameEvent.h"

#include <string>
#include <utility>

namespace Tallow {

// A setting changed; mSettingType is the store key of that setting.
class LGEventSettingChange : public GameEvent {
public:
    LGEventSettingChange() = default;
    explicit LGEventSettingChange(std::string aSettingType)
        : mSettingType(std::move(aSettingType)) {}

    std::string mSettingType;
};

} // namespace Tallow
