/*
 * Moves field values from template JSON into objects and from objects into their clones, with the
 * codec picked at compile time from the field's C++ type. Parse checks the JSON and yields a
 * Parsed value, Apply writes that value into a new object, and Copy carries a field over to a
 * clone. Plain values are their own Parsed form and share ValueCodec's assignments. References are
 * parsed to indices instead of pointers, which Apply looks up in the list of new objects and Copy
 * redirects through CloneMap. Lists hand each step to their element's codec.
 */
#pragma once

#include "platform/ResourceStore.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/templates/EnumNames.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

// How a field's JSON is read when its C++ type alone does not say.
enum class FieldHint {
    None,
    Colour,   // glm::vec4: [r, g, b, a] or "#RRGGBB" / "#RRGGBBAA"
    Resource, // std::string: a resource path, checked for safe syntax
};

// Where a reference in a template points: a node (pre-order index) and, for a
// component reference, the component's index on it (0 is the transform).
struct TemplateTarget {
    // Negative means a null reference: a default TemplateTarget is what Parse yields for JSON
    // null, and Apply tests node before using either index.
    int node = -1;
    int component = -1;
};

// Looks reference paths up in the template being loaded.
class TemplateRefResolver {
public:
    virtual ~TemplateRefResolver() = default;
    // On failure the resolver has to fill error, because the codecs pass their own message in and
    // add nothing to it.
    virtual std::optional<TemplateTarget> Object(std::string_view path, std::string& error) const = 0;
    virtual std::optional<TemplateTarget> ComponentOf(std::string_view path, std::type_index type,
                                                      std::string& error) const = 0;
};

// From source objects and components to their clones; anything not in the map
// lies outside the cloned tree and is kept as it is.
struct CloneMap {
    // Neither map owns what it points to. The whole tree has to be entered before fields are
    // copied, or a reference to a clone not yet entered would keep pointing at the source.
    std::unordered_map<const GameObject*, GameObject*> objects;
    std::unordered_map<const Component*, Component*> components;

    GameObject* Map(GameObject* o) const {
        auto it = objects.find(o);
        return it == objects.end() ? o : it->second;
    }
    // Returns the base type, so a codec for a derived component has to cast the result back.
    Component* Map(Component* c) const {
        auto it = components.find(c);
        return it == components.end() ? c : it->second;
    }
};

// A parse error: where below the field ("/2" for a list element) and what.
struct FieldError {
    // Empty when the field itself is wrong. List codecs prepend their index as the error travels
    // outwards, so nested lists give a path such as "/2/0".
    std::string at;
    std::string message;
};

// Per C++ type: how a template value is parsed (Parsed is what the template
// keeps), applied to a new object, and copied when cloning.
template <typename M, typename = void>
struct FieldCodec; // an unsupported field type fails to compile here

namespace FieldCodecDetail {

// Fills n consecutive floats from out. The array must have exactly n elements. On failure the
// elements before the bad one have already been written, so the output is not to be used.
inline bool ReadFloats(const nlohmann::json& j, float* out, size_t n, FieldError& e) {
    if (!j.is_array() || j.size() != n) {
        e.message = n == 1 ? "expected a number" : "expected " + std::to_string(n) + " numbers";
        return false;
    }
    for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) {
            e.message = "expected " + std::to_string(n) + " numbers";
            return false;
        }
        // Read as a double so that the range can be tested before narrowing: 1e39 fits a double
        // but not a float, and converting it unchecked would be undefined.
        const double v = j[i].get<double>();
        if (!std::isfinite(v) || std::abs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
            e.message = "number out of range";
            return false;
        }
        out[i] = static_cast<float>(v);
    }
    return true;
}

// Digit pairs start at offsets 1, 3, 5 and, in the nine-character form, 7. "#FF8000" gives 1,
// 128/255 (about 0.502) and 0, and alpha keeps its preset 1. The output is written only when every
// pair was valid.
inline bool ReadHexColour(std::string_view s, glm::vec4& out) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s.front() != '#') return false;
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        unsigned value = 0;
        const char* first = s.data() + 1 + i * 2;
        auto r = std::from_chars(first, first + 2, value, 16);
        // The pointer check refuses a half-valid pair: for "1G" parsing stops after the 1.
        if (r.ec != std::errc() || r.ptr != first + 2) return false;
        c[i] = static_cast<float>(value) / 255.0f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

} // namespace FieldCodecDetail

// Base of the codecs whose values hold no pointers into the tree. Plain assignment is enough, so
// the object list and the clone map go unused.
template <typename M>
struct ValueCodec {
    using Parsed = M;
    static void Apply(const Parsed& p, M& dst, const std::vector<GameObject*>&) { dst = p; }
    static void Copy(const M& src, M& dst, const CloneMap&) { dst = src; }
};

template <>
struct FieldCodec<bool> : ValueCodec<bool> {
    static const char* Name() { return "bool"; }
    // Takes JSON true and false only; 0, 1 and "true" are refused, with no conversion.
    static bool Parse(const nlohmann::json& j, FieldHint, const TemplateRefResolver&, bool& out, FieldError& e) {
        if (!j.is_boolean()) {
            e.message = "expected true or false";
            return false;
        }
        out = j.get<bool>();
        return true;
    }
};

template <>
struct FieldCodec<int> : ValueCodec<int> {
    static const char* Name() { return "int"; }
    static bool Parse(const nlohmann::json& j, FieldHint, const TemplateRefResolver&, int& out, FieldError& e) {
        // The JSON library keeps unsigned and signed integers apart, and is_number_integer is true
        // for both. Values from the unsigned side are compared as unsigned here, so 3000000000
        // fails without wrapping to a negative int. The second branch takes the signed ones. A
        // number written as 1.0 is a float to the library and is refused.
        if (j.is_number_unsigned() && j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())) {
            out = static_cast<int>(j.get<uint64_t>());
            return true;
        }
        if (j.is_number_integer() && !j.is_number_unsigned()) {
            const int64_t v = j.get<int64_t>();
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
                out = static_cast<int>(v);
                return true;
            }
        }
        e.message = "expected a whole number in the int range";
        return false;
    }
};

template <>
struct FieldCodec<float> : ValueCodec<float> {
    static const char* Name() { return "float"; }
    static bool Parse(const nlohmann::json& j, FieldHint, const TemplateRefResolver&, float& out, FieldError& e) {
        if (!j.is_number()) {
            e.message = "expected a number";
            return false;
        }
        const double v = j.get<double>();
        // Tested on the double, before the narrowing cast. A value within range is rounded to a
        // nearby float, so 0.1 loses digits but is accepted.
        if (std::abs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
            e.message = "number out of range";
            return false;
        }
        out = static_cast<float>(v);
        return true;
    }
};

template <>
struct FieldCodec<double> : ValueCodec<double> {
    static const char* Name() { return "double"; }
    static bool Parse(const nlohmann::json& j, FieldHint, const TemplateRefResolver&, double& out, FieldError& e) {
        if (!j.is_number()) {
            e.message = "expected a number";
            return false;
        }
        // Needs no range test, as the library's own floating type is double by default. Integers
        // beyond 2^53 may be rounded.
        out = j.get<double>();
        return true;
    }
};

template <>
struct FieldCodec<std::string> : ValueCodec<std::string> {
    static const char* Name() { return "string"; }
    static bool Parse(const nlohmann::json& j, FieldHint hint, const TemplateRefResolver&, std::string& out,
                      FieldError& e) {
        // The hint changes the wording here and adds the path check below; the stored value is a
        // plain string either way.
        if (!j.is_string()) {
            e.message = hint == FieldHint::Resource ? "expected a resource path" : "expected a string";
            return false;
        }
        out = j.get<std::string>();
        // An empty resource path means "none"; anything else must stay inside the asset roots.
        if (hint == FieldHint::Resource && !out.empty() && !ResourceStore::Instance().Segments(out)) {
            e.message = "\"" + out + "\" is not an acceptable resource path";
            return false;
        }
        return true;
    }
};

template <>
struct FieldCodec<glm::vec2> : ValueCodec<glm::vec2> {
    static const char* Name() { return "vec2"; }
    static bool Parse(const nlohmann::json& j, FieldHint, const TemplateRefResolver&, glm::vec2& out, FieldError& e) {
        // Passes the address of x and relies on glm keeping the components next to each other in
        // memory; the vec3, vec4 and rotation codecs do the same.
        return FieldCodecDetail::ReadFloats(j, &out.x, 2, e);
    }
};

template <>
struct FieldCodec<glm::vec3> : ValueCodec<glm::vec3> {
    static const char* Name() { return "vec3"; }
    static bool Parse(const nlohmann::json& j, FieldHint, const TemplateRefResolver&, glm::vec3& out, FieldError& e) {
        return FieldCodecDetail::ReadFloats(j, &out.x, 3, e);
    }
};

template <>
struct FieldCodec<glm::vec4> : ValueCodec<glm::vec4> {
    static const char* Name() { return "vec4"; }
    static bool Parse(const nlohmann::json& j, FieldHint hint, const TemplateRefResolver&, glm::vec4& out,
                      FieldError& e) {
        // Text is accepted only for a field marked as a colour. The array form is open to any vec4
        // and is not limited to 0..1, so [2, 0, 0, 1] passes.
        if (hint == FieldHint::Colour && j.is_string()) {
            if (FieldCodecDetail::ReadHexColour(j.get<std::string>(), out)) return true;
            e.message = "expected \"#RRGGBB\" or \"#RRGGBBAA\"";
            return false;
        }
        return FieldCodecDetail::ReadFloats(j, &out.x, 4, e);
    }
};

// Rotations are authored as Euler degrees [x, y, z].
template <>
struct FieldCodec<glm::quat> : ValueCodec<glm::quat> {
    static const char* Name() { return "rotation"; }
    static bool Parse(const nlohmann::json& j, FieldHint, const TemplateRefResolver&, glm::quat& out, FieldError& e) {
        glm::vec3 euler;
        if (!FieldCodecDetail::ReadFloats(j, &euler.x, 3, e)) {
            // Replaces whatever ReadFloats reported, a number out of range included, so that the
            // author is told the unit.
            e.message = "expected 3 numbers (Euler degrees)";
            return false;
        }
        out = Transform::EulerToQuat(euler);
        return true;
    }
};

// Chosen for enumerations through the second template parameter. An enumeration without its
// EnumNames specialisation fails to compile once Parse is used.
template <typename E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> : ValueCodec<E> {
    static const char* Name() { return "enum"; }
    static bool Parse(const nlohmann::json& j, FieldHint, const TemplateRefResolver&, E& out, FieldError& e) {
        // Table returns its span by value; binding it to a const reference keeps it alive to the
        // end of the function.
        const auto& table = EnumNames<E>::Table();
        if (j.is_string()) {
            const std::string s = j.get<std::string>();
            // Names must match exactly, case included, and the first match wins. Numbers are not
            // taken as enumeration values.
            for (const auto& [name, value] : table) {
                if (name == s) {
                    out = value;
                    return true;
                }
            }
        }
        // Reached by an unknown name and by JSON that is not a string. For a table of Left and
        // Right the message ends in "Left, Right".
        std::string names;
        for (const auto& entry : table) names += (names.empty() ? "" : ", ") + std::string(entry.first);
        e.message = "expected one of " + names;
        return false;
    }
};

// An object of the template by path ("." is the template's root, "A/B" a
// descendant of it); null for none.
template <>
struct FieldCodec<GameObject*> {
    using Parsed = int;
    static const char* Name() { return "object reference"; }
    // Yields the node's index, since one parsed template can be applied to many sets of objects
    // and has no pointer of its own to keep. Null becomes -1.
    static bool Parse(const nlohmann::json& j, FieldHint, const TemplateRefResolver& refs, int& out, FieldError& e) {
        if (j.is_null()) {
            out = -1;
            return true;
        }
        if (!j.is_string()) {
            e.message = "expected a path within the template or null";
            return false;
        }
        auto target = refs.Object(j.get<std::string>(), e.message);
        if (!target) return false;
        out = target->node;
        return true;
    }
    // The list must hold the new objects in the same pre-order the resolver counted in, and must
    // be complete, as a reference may point to a later node. The index is not checked against the
    // size here.
    static void Apply(int node, GameObject*& dst, const std::vector<GameObject*>& objects) {
        dst = node < 0 ? nullptr : objects[static_cast<size_t>(node)];
    }
    static void Copy(GameObject* src, GameObject*& dst, const CloneMap& map) { dst = src ? map.Map(src) : nullptr; }
};

// A component of the field's exact type on the object at that path (or the
// transform, or for Component* the first component after the transform).
template <typename C>
struct FieldCodec<C*, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    using Parsed = TemplateTarget;
    static const char* Name() { return "component reference"; }
    static bool Parse(const nlohmann::json& j, FieldHint, const TemplateRefResolver& refs, TemplateTarget& out,
                      FieldError& e) {
        if (j.is_null()) {
            out = {};
            return true;
        }
        if (!j.is_string()) {
            e.message = "expected a path within the template or null";
            return false;
        }
        // Passes the field's declared type, so the resolver can choose among several components on
        // one object.
        auto target = refs.ComponentOf(j.get<std::string>(), typeid(C), e.message);
        if (!target) return false;
        out = *target;
        return true;
    }
    // Both indices are used: node picks the object, component the slot on it. The cast gives null
    // if the component in that slot is not a C.
    static void Apply(const TemplateTarget& t, C*& dst, const std::vector<GameObject*>& objects) {
        dst = t.node < 0 ? nullptr
                         : dynamic_cast<C*>(objects[static_cast<size_t>(t.node)]->GetComponentAt(t.component));
    }
    // A component inside the cloned tree is swapped for its clone, one outside stays shared with
    // the source. The cast restores the field's type after the lookup.
    static void Copy(C* src, C*& dst, const CloneMap& map) { dst = src ? dynamic_cast<C*>(map.Map(src)) : nullptr; }
};

// Works for whatever element type has a codec, other lists included. Its parsed form is a list of
// the element's parsed form, so a list of references is stored as indices.
template <typename E>
struct FieldCodec<std::vector<E>> {
    using Element = FieldCodec<E>;
    using Parsed = std::vector<typename Element::Parsed>;
    static std::string Name() { return std::string("list of ") + Element::Name(); }
    static bool Parse(const nlohmann::json& j, FieldHint hint, const TemplateRefResolver& refs, Parsed& out,
                      FieldError& e) {
        if (!j.is_array()) {
            e.message = std::string("expected a list of ") + Element::Name();
            return false;
        }
        out.clear();
        out.reserve(j.size());
        // Stops at the first bad element. The hint is handed down, so a list of colours or of
        // resource paths follows the same rules as a single one.
        for (size_t i = 0; i < j.size(); ++i) {
            typename Element::Parsed item{};
            if (!Element::Parse(j[i], hint, refs, item, e)) {
                // Put in front of what the element reported: an error at "/0" inside element 2
                // becomes "/2/0".
                e.at = "/" + std::to_string(i) + e.at;
                return false;
            }
            out.push_back(std::move(item));
        }
        return true;
    }
    static void Apply(const Parsed& p, std::vector<E>& dst, const std::vector<GameObject*>& objects) {
        // The list takes the template's length, so elements the constructor put there do not
        // survive, and an empty template list empties the field.
        dst.resize(p.size());
        for (size_t i = 0; i < p.size(); ++i) {
            // Built in a local first because std::vector<bool> hands out proxies, which cannot
            // bind to the bool& that the element's Apply expects.
            E value{};
            Element::Apply(p[i], value, objects);
            dst[i] = std::move(value);
        }
    }
    static void Copy(const std::vector<E>& src, std::vector<E>& dst, const CloneMap& map) {
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i) {
            // A local for the same reason as in Apply. References in the list are redirected one
            // by one, which copying the vector whole would not do.
            E value{};
            Element::Copy(src[i], value, map);
            dst[i] = std::move(value);
        }
    }
};

} // namespace Engine
