#pragma once

#include "platform/scene/Component.h"

namespace Tallow {

class ObjectPool;

// Rides on every object the pool knows (and on the pool root), so that an
// object freed by someone else, for example with its parent, leaves the
// pool's books instead of being handed out again after it is gone.
class PoolMember final : public Engine::Component {
public:
    PoolMember() = default;
    PoolMember(ObjectPool* pool, Engine::GameObject* object) : mPool(pool), mObject(object) {}
    ~PoolMember() override;

private:
    ObjectPool* mPool = nullptr;
    // Kept as a value: by the time this runs its object is being torn down.
    Engine::GameObject* mObject = nullptr;
};

} // namespace Tallow
