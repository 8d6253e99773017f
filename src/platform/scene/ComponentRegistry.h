#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace Engine {

// One registered component type: its name and how to add it to an object.
struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<Component*(GameObject&)> add;
};

// Component types by name, so that templates and tools can name game
// components. Registration is explicit (at start-up or in a test), never by
// static initialisers, so the order is known.
class ComponentRegistry {
public:
    template <typename T>
    static ComponentType& Register(std::string name) {
        return Add(std::move(name), typeid(T), [](GameObject& go) -> Component* { return go.AddComponent<T>(); });
    }

    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(std::type_index type);
    template <typename T>
    static const ComponentType* Find() { return Find(std::type_index(typeid(T))); }
    // Null and an error line naming the type when it is unknown.
    static Component* Create(std::string_view name, GameObject& object);

private:
    static ComponentType& Add(std::string name, std::type_index type, std::function<Component*(GameObject&)> add);
};

} // namespace Engine
