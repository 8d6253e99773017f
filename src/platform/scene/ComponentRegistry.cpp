/*
 * Holds the process-wide table of component types and builds components from their names. Add
 * fills two indexes over the same entries, one by name and one by C++ type; both Find overloads
 * read them, and Create looks up the name and runs the stored add function.
 */
#include "platform/scene/ComponentRegistry.h"

#include "platform/Log.h"

namespace Engine {

namespace {

// byName owns the entries and byType only points at them. Each entry has its own allocation, so
// these pointers and the references Add returns survive later insertions.
struct Tables {
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName;
    std::unordered_map<std::type_index, ComponentType*> byType;
};

// Built on first use, so registration does not depend on the order of static initialisation.
Tables& TablesInstance() {
    static Tables tables;
    return tables;
}

} // namespace

ComponentType& ComponentRegistry::Add(std::string name, std::type_index type,
                                      std::function<Component*(GameObject&)> add) {
    Tables& t = TablesInstance();
    if (auto it = t.byName.find(name); it != t.byName.end()) {
        // Registering twice is harmless; a name taken by another type is a
        // programming error, and the first registration stays.
        if (it->second->type != type) Log::Error("ComponentRegistry: \"{}\" is already registered for another type", name);
        return *it->second;
    }
    auto entry = std::make_unique<ComponentType>();
    entry->name = name;
    entry->type = type;
    entry->add = std::move(add);
    ComponentType* raw = entry.get();
    t.byName.emplace(std::move(name), std::move(entry));
    // emplace keeps an existing key: a type registered under a second name is still found by type
    // under its first.
    t.byType.emplace(type, raw);
    return *raw;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    Tables& t = TablesInstance();
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::Find(std::type_index type) {
    Tables& t = TablesInstance();
    auto it = t.byType.find(type);
    return it == t.byType.end() ? nullptr : it->second;
}

Component* ComponentRegistry::Create(std::string_view name, GameObject& object) {
    const ComponentType* type = Find(name);
    if (!type) {
        Log::Error("ComponentRegistry: unknown component type \"{}\"", name);
        return nullptr;
    }
    return type->add(object);
}

} // namespace Engine
