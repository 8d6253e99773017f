#pragma once

#include "framework/events/GameEvent.h"

#include <any>
#include <utility>

namespace Tallow {

// A rewarded advert paid out; mRewardType holds the boxed purpose enumeration value, with its own type.
class LGRVRewardUser : public GameEvent {
public:
    LGRVRewardUser() = default;
    explicit LGRVRewardUser(std::any aRewardType)
        : mRewardType(std::move(aRewardType)) {}

    std::any mRewardType;
};

} // namespace Tallow
