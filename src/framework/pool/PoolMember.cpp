#include "framework/pool/PoolMember.h"

#include "framework/pool/ObjectPool.h"

#include <algorithm>
#include <vector>

namespace Tallow {

namespace {
// Pools still alive; a member may outlive its pool at process exit.
std::vector<ObjectPool*>& LivePools() {
    static std::vector<ObjectPool*> pools;
    return pools;
}
} // namespace

ObjectPool::ObjectPool() { LivePools().push_back(this); }
ObjectPool::~ObjectPool() { std::erase(LivePools(), this); }

PoolMember::~PoolMember() {
    auto& pools = LivePools();
    if (mPool && std::find(pools.begin(), pools.end(), mPool) != pools.end()) mPool->Forget(mObject);
}

} // namespace Tallow
