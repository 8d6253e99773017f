#pragma once

#include "refdata/contract/TableRules.h"
#include "refdata/loader/D2TableMgr.h"
#include "refdata/loader/TextResource.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineWaits.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Kiln {

// Loads tables from text resources into the record types' caches.
class BaseRefDataMgr {
public:
    // Table loads begun and not yet finished.
    static inline int pendings = 0;

    using Callback = std::function<void(const std::optional<TextResource>&)>;

    // Reads the text resource at filePath (confined to the asset roots) and
    // hands it to callback at once; a missing one is logged and handed on as
    // none.
    static void Load_RefData(std::string_view filePath, const Callback& callback);

    // "refdata/" + the class name without its "Ref" prefix, in lower case.
    template <typename V>
    static std::string DefaultPath() {
        return DefaultPathOf(V::kClassName);
    }
    static std::string DefaultPathOf(std::string_view className);

    // The synchronous heart of a table load: counts itself in pendings while
    // it parses and fills the table. A missing resource leaves the table
    // empty. No path means the record type's default path.
    template <typename K, typename V>
    static void LoadGeneric(std::map<K, std::unique_ptr<V>>& table,
                            std::optional<std::string_view> filePath = std::nullopt) {
        ++pendings;
        std::string path = filePath ? std::string(*filePath) : DefaultPath<V>();
        Load_RefData(path, [&table](const std::optional<TextResource>& resource) {
            ParsedTable parsed = D2TableMgr::LoadTable(resource, 2, 3);
            // The game keeps the contract its table check states: a row
            // that breaks it is skipped, the others are used.
            if (resource) TableRules::Filter(parsed, resource->name);
            if (D2TableMgr::LoadByTable(table, parsed)) --pendings;
        });
    }

    // The same as a routine (not started yet), so the launcher can wait for
    // it like any other start step. The load itself happens in the first
    // step; the routine then ends as soon as no table load is pending.
    // The path is copied into the frame: the caller's text may not outlive
    // the start of the routine. An empty path means the default one.
    template <typename K, typename V>
    static Engine::Routine Co_LoadGeneric(std::map<K, std::unique_ptr<V>>& table, std::string filePath = {}) {
        if (!filePath.empty()) LoadGeneric(table, std::string_view(filePath));
        else LoadGeneric(table);
        while (pendings > 0) co_await Engine::NextFrame{};
    }
};

} // namespace Kiln
