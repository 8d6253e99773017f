#include "framework/pool/PoolMember.h"

#include "framework/pool/ObjectPool.h"

#include <algorithm>
#include <vector>

namespace Tallow {

namespace {
// Pools still alive; a member may outlive its pool at process exit. The list
// itself is never destroyed, because the pool singleton is destroyed among
// the other statics at exit, in an order no one controls.
std::vector<ObjectPool*>& LivePools() {
    static auto* pools = new std::vector<ObjectPool*>();
    return *pools;
}
} // namespace

ObjectPool::ObjectPool() {
    static uint64_t serials = 0;
    mSerial = ++serials;
    LivePools().push_back(this);
}
ObjectPool::~ObjectPool() { std::erase(LivePools(), this); }

PoolMember::~PoolMember() {
    auto& pools = LivePools();
    if (mPool && std::find(pools.begin(), pools.end(), mPool) != pools.end()) mPool->Forget(mObject);
}

} // namespace Tallow
