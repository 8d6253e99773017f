#pragma once

#include "refdata/loader/RefBase.h"

#include "platform/Log.h"

#include <map>
#include <memory>
#include <string_view>

namespace Kiln {

// The per-type part of a record: its cache of loaded rows by id and the
// lookup. Derived supplies
//   static constexpr std::string_view kClassName;   ("RefFloor")
//   static constexpr std::string_view kKeyError;    ("error RefFloor key:")
// Records live in the cache for the whole process, so pointers to them stay
// valid once loading is over.
template <typename Derived>
class RefRecord : public RefBase {
public:
    using CacheMap = std::map<int, std::unique_ptr<Derived>>;

    static CacheMap& cacheMap() {
        static CacheMap map;
        return map;
    }

    // The record with that id, or null after logging the type's key error.
    static const Derived* GetRef(int id) {
        auto& map = cacheMap();
        auto it = map.find(id);
        if (it == map.end()) {
            Engine::Log::Error("{}{}", Derived::kKeyError, id);
            return nullptr;
        }
        return it->second.get();
    }

    std::string_view RefName() const override { return Derived::kClassName; }
};

} // namespace Kiln
