#pragma once

#include "framework/send/BroadcastCallBack.h"
#include "framework/singleton/KySingleton.h"

#include <algorithm>
#include <any>
#include <unordered_map>
#include <vector>

namespace Tallow {

// A publish/subscribe channel keyed by T, a singleton of its concrete class K.
// Dispatch runs over a copy of the receiver list, so receivers may register
// or unregister (themselves or others) from their callbacks; such changes
// count from the next message. Nothing catches: a callback that throws ends
// the dispatch and the throw reaches the sender.
template <typename T, typename K>
class BaseSend : public KySingleton<K> {
public:
    // Appends unless an equal callback is already registered for the key.
    void Register(T type, const BroadcastCallBack& callback) {
        if (!callback) return;
        auto& list = broadcastTable[type];
        if (std::find(list.begin(), list.end(), callback) != list.end()) return;
        list.push_back(callback);
    }

    // Removes the first equal callback, if any. The key's list stays, even
    // when empty.
    void Unregister(T type, const BroadcastCallBack& callback) {
        auto found = broadcastTable.find(type);
        if (found == broadcastTable.end()) return;
        auto& list = found->second;
        auto it = std::find(list.begin(), list.end(), callback);
        if (it != list.end()) list.erase(it);
    }

    void Dispatch(T type, const std::vector<std::any>& objs) {
        auto found = broadcastTable.find(type);
        if (found == broadcastTable.end() || found->second.empty()) return;
        std::vector<BroadcastCallBack> snapshot = found->second;
        for (const BroadcastCallBack& callback : snapshot) callback(objs);
    }

    std::unordered_map<T, std::vector<BroadcastCallBack>> broadcastTable;
};

} // namespace Tallow
