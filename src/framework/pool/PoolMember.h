#pragma once

#include "framework/pool/ObjectPool.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <string>

namespace Tallow {

// Rides on every object the pool knows (and on the pool root), so that an
// object freed by someone else, for example with its parent, leaves the
// pool's books instead of being handed out again after it is gone.
class PoolMember final : public Engine::Component {
public:
    PoolMember() = default;
    PoolMember(ObjectPool* pool, Engine::GameObject* object)
        : mPool(pool), mPoolSerial(pool->mSerial), mObject(object) {}
    ~PoolMember() override;

private:
    friend class ObjectPool;

    ObjectPool* mPool = nullptr;
    uint64_t mPoolSerial = 0;
    // The idle set this object was last filed in and that set's key; reused
    // while the object keeps that name, so a return hashes nothing.
    const std::string* mFiledKey = nullptr;
    ObjectPool::IdleSet* mFiledSet = nullptr;
    // Kept as a value: by the time this runs its object is being torn down.
    Engine::GameObject* mObject = nullptr;
};

} // namespace Tallow
