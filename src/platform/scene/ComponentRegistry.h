#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/templates/FieldCodec.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

// Sets one field of a freshly built component; the objects are the new
// instance's, indexed like the template's nodes (for references).
using FieldApply = std::function<void(Component&, const std::vector<GameObject*>&)>;

// A field a component exposes to templates and to cloning.
struct FieldInfo {
    std::string name;
    std::string typeName;
    std::function<bool(const nlohmann::json&, const TemplateRefResolver&, FieldApply&, FieldError&)> parse;
    std::function<void(const Component& source, Component& target, const CloneMap&)> copy;
};

// One registered component type: its name, how to add it to an object and
// the fields templates may set.
struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<Component*(GameObject&)> add;
    std::vector<FieldInfo> fields;

    const FieldInfo* FindField(std::string_view fieldName) const {
        for (const auto& f : fields)
            if (f.name == fieldName) return &f;
        return nullptr;
    }

    // Declares a field: ComponentRegistry::Register<Coin>("Coin").Field("value", &Coin::value);
    // Declaring a name again replaces it, so registering twice is harmless.
    template <typename T, typename M>
    ComponentType& Field(std::string fieldName, M T::*member, FieldHint hint = FieldHint::None) {
        static_assert(std::is_base_of_v<Component, T>, "fields belong to components");
        using Codec = FieldCodec<M>;
        FieldInfo info;
        info.name = fieldName;
        info.typeName = Codec::Name();
        info.parse = [member, hint](const nlohmann::json& j, const TemplateRefResolver& refs, FieldApply& out,
                                    FieldError& error) {
            typename Codec::Parsed parsed{};
            if (!Codec::Parse(j, hint, refs, parsed, error)) return false;
            out = [member, parsed = std::move(parsed)](Component& c, const std::vector<GameObject*>& objects) {
                Codec::Apply(parsed, static_cast<T&>(c).*member, objects);
            };
            return true;
        };
        info.copy = [member](const Component& source, Component& target, const CloneMap& map) {
            Codec::Copy(static_cast<const T&>(source).*member, static_cast<T&>(target).*member, map);
        };
        for (auto& f : fields) {
            if (f.name == fieldName) {
                f = std::move(info);
                return *this;
            }
        }
        fields.push_back(std::move(info));
        return *this;
    }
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
