/*
 * Turns JSON text into a checked tree of nodes and builds live objects from it. Load finds and
 * reads the file, Parse runs the parser and refuses the template on any error, and Instantiate
 * creates the objects. Field values become stored FieldApply functions at parse time, which
 * Instantiate later calls on the new components. Parser and builder share two numberings: nodes by
 * their place in mNodes, parents first, and components with the Transform as 0 and the listed ones
 * from 1.
 */
#include "platform/templates/ObjectTemplate.h"

#include "platform/Log.h"
#include "platform/ResourceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace Engine {

namespace {

using Json = nlohmann::json;

// Once 50 errors are stored, the next one adds a closing line instead, so the list never exceeds
// 51 entries.
constexpr size_t kMaxErrors = 50;

// Escapes a key for use in a JSON Pointer, where "/" separates steps and "~" starts an escape:
// "a/b~c" becomes "a~1b~0c". Working character by character keeps the "~" of a new escape from
// being escaped again.
std::string PointerToken(std::string_view key) {
    std::string out;
    for (char c : key) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}

std::string TypeLabel(std::type_index type) {
    if (type == typeid(Transform)) return "Transform";
    if (const ComponentType* t = ComponentRegistry::Find(type)) return t->name;
    return type.name();
}

} // namespace

// Two passes over the JSON: the first builds the node tree (so references may
// point forwards), the second reads the component fields.
class TemplateParser final : public TemplateRefResolver {
public:
    TemplateParser(ObjectTemplate& result, std::vector<std::string>& errors) : mResult(result), mErrors(errors) {}

    void Run(const Json& root) {
        ReadNode(root, "", -1, 0);
        // A tree with errors may lack nodes or components, and resolving references against it
        // would report follow-on errors that are not real.
        if (!mErrors.empty()) return;
        for (const Pending& p : mPending) ReadFields(p);
    }

    std::optional<TemplateTarget> Object(std::string_view path, std::string& error) const override {
        int node = FindNode(path);
        if (node < 0) {
            error = "no object at \"" + std::string(path) + "\" in this template";
            return std::nullopt;
        }
        // Component -1 stands for the object itself.
        return TemplateTarget{node, -1};
    }

    // Component numbers match those Instantiate passes to GetComponentAt: 0 is the Transform, and
    // entry k of the list is k + 1. The type must match exactly, except that asking for Component
    // itself takes the first listed entry, and fails when the list is empty.
    std::optional<TemplateTarget> ComponentOf(std::string_view path, std::type_index type,
                                              std::string& error) const override {
        int node = FindNode(path);
        if (node < 0) {
            error = "no object at \"" + std::string(path) + "\" in this template";
            return std::nullopt;
        }
        const auto& specs = mResult.mNodes[static_cast<size_t>(node)].components;
        if (type == typeid(Transform)) return TemplateTarget{node, 0};
        for (size_t k = 0; k < specs.size(); ++k) {
            if (type == typeid(Component) || specs[k].type->type == type)
                return TemplateTarget{node, static_cast<int>(k) + 1};
        }
        error = "no component " + TypeLabel(type) + " on \"" + std::string(path) + "\"";
        return std::nullopt;
    }

private:
    struct Pending {
        int node;
        size_t component;
        // Points into the parsed document, which therefore has to outlive Run.
        const Json* fields;
        std::string pointer;
    };

    void Error(const std::string& pointer, const std::string& message) {
        if (mErrors.size() == kMaxErrors) mErrors.push_back("...: further errors not shown");
        if (mErrors.size() > kMaxErrors) return;
        mErrors.push_back(mResult.mSource + ": " + (pointer.empty() ? "/" : pointer) + ": " + message);
    }

    // Walks down from the root by child name. The root's own name is not part of the path, and an
    // empty path or "." means the root. For "Panel/Title" the segments are [0, 5) and [6, 11);
    // start then becomes 12, past the length of 11, and the loop ends. Empty and "." segments are
    // skipped, so "Panel//Title" finds the same node. Among siblings with equal names the first
    // wins. Returns -1 when a segment has no match.
    int FindNode(std::string_view path) const {
        if (path.empty() || path == ".") return 0;
        int at = 0;
        size_t start = 0;
        while (start <= path.size()) {
            size_t end = path.find('/', start);
            if (end == std::string_view::npos) end = path.size();
            std::string_view segment = path.substr(start, end - start);
            if (!segment.empty() && segment != ".") {
                int next = -1;
                for (int child : mResult.mNodes[static_cast<size_t>(at)].children) {
                    if (mResult.mNodes[static_cast<size_t>(child)].name == segment) {
                        next = child;
                        break;
                    }
                }
                if (next < 0) return -1;
                at = next;
            }
            start = end + 1;
        }
        return at;
    }

    bool ReadVec3(const Json& j, const std::string& pointer, glm::vec3& out) {
        FieldError e;
        if (FieldCodecDetail::ReadFloats(j, &out.x, 3, e)) return true;
        Error(pointer, e.message);
        return false;
    }

    void ReadTransform(const Json& j, const std::string& pointer, ObjectTemplate::Node& node) {
        if (!j.is_object()) {
            Error(pointer, "expected an object with position, rotation and scale");
            return;
        }
        for (const auto& [key, value] : j.items()) {
            const std::string at = pointer + "/" + PointerToken(key);
            if (key == "position") ReadVec3(value, at, node.position);
            else if (key == "scale") ReadVec3(value, at, node.scale);
            else if (key == "rotation") {
                // Rotation is written as three Euler angles but stored as a quaternion; when the
                // read fails, the node keeps its default rotation.
                glm::vec3 euler{0.0f};
                if (ReadVec3(value, at, euler)) node.rotation = Transform::EulerToQuat(euler);
            } else Error(at, "unknown key (expected position, rotation or scale)");
        }
    }

    void ReadComponents(const Json& j, const std::string& pointer, int nodeIndex) {
        if (!j.is_array()) {
            Error(pointer, "expected a list of components");
            return;
        }
        for (size_t i = 0; i < j.size(); ++i) {
            const Json& c = j[i];
            const std::string at = pointer + "/" + std::to_string(i);
            if (!c.is_object()) {
                Error(at, "expected a component object");
                continue;
            }
            // The spec is collected first and joins the node only after all keys are read, so the
            // order of type, enabled and fields does not matter.
            ObjectTemplate::ComponentSpec spec;
            const Json* fields = nullptr;
            bool ok = true;
            for (const auto& [key, value] : c.items()) {
                const std::string kat = at + "/" + PointerToken(key);
                if (key == "type") {
                    if (!value.is_string()) {
                        Error(kat, "expected a component type name");
                        ok = false;
                    } else if (!(spec.type = ComponentRegistry::Find(value.get<std::string>()))) {
                        Error(kat, "unknown component type \"" + value.get<std::string>() + "\"");
                        ok = false;
                    }
                } else if (key == "enabled") {
                    if (value.is_boolean()) spec.enabled = value.get<bool>();
                    else Error(kat, "expected true or false");
                } else if (key == "fields") {
                    if (value.is_object()) fields = &value;
                    else Error(kat, "expected an object of field values");
                } else {
                    Error(kat, "unknown key (expected type, enabled or fields)");
                }
            }
            // A bad "type" has already cleared ok, so this reports only an entry with no such key
            // and avoids a second error for the same cause.
            if (ok && !spec.type) {
                Error(at, "missing \"type\"");
                ok = false;
            }
            if (!ok) continue;
            auto& specs = mResult.mNodes[static_cast<size_t>(nodeIndex)].components;
            specs.push_back(std::move(spec));
            // Stores indices rather than a pointer to the spec, because both mNodes and the
            // component list can still grow and move their elements.
            if (fields) mPending.push_back({nodeIndex, specs.size() - 1, fields, at + "/fields"});
        }
    }

    void ReadNode(const Json& j, const std::string& pointer, int parent, int depth) {
        // The root has depth 0, so an object at depth 64 is still read and one at 65 is refused,
        // along with everything below it.
        if (depth > ObjectTemplate::kMaxDepth) {
            Error(pointer, "objects nested deeper than " + std::to_string(ObjectTemplate::kMaxDepth) + " levels");
            return;
        }
        if (!j.is_object()) {
            Error(pointer, "expected an object");
            return;
        }
        // The node takes its place before its children are read, which gives mNodes the
        // parent-first order that Instantiate relies on.
        const int index = static_cast<int>(mResult.mNodes.size());
        mResult.mNodes.emplace_back();
        mResult.mNodes.back().parent = parent;
        if (parent >= 0) mResult.mNodes[static_cast<size_t>(parent)].children.push_back(index);
        // Looks the node up afresh on each use, since a reference into mNodes would dangle once
        // the vector grows.
        auto node = [this, index]() -> ObjectTemplate::Node& { return mResult.mNodes[static_cast<size_t>(index)]; };

        bool named = false;
        const Json* children = nullptr;
        for (const auto& [key, value] : j.items()) {
            const std::string at = pointer + "/" + PointerToken(key);
            if (key == "name") {
                if (value.is_string() && !value.get<std::string>().empty()) {
                    node().name = value.get<std::string>();
                    named = true;
                } else {
                    Error(at, "expected a non-empty name");
                    // Counts as named even though the value is bad, so that "missing \"name\"" is
                    // not reported as well.
                    named = true;
                }
            } else if (key == "active") {
                if (value.is_boolean()) node().active = value.get<bool>();
                else Error(at, "expected true or false");
            } else if (key == "layer") {
                // The range is checked on 64 bits before narrowing: 4294967296 is refused here
                // rather than wrapping to layer 0.
                if (value.is_number_integer() && value.get<int64_t>() >= 0 && value.get<int64_t>() < 32)
                    node().layer = value.get<int>();
                else Error(at, "expected a layer number from 0 to 31");
            } else if (key == "tag") {
                if (value.is_string()) node().tag = value.get<std::string>();
                else Error(at, "expected a string");
            } else if (key == "transform") {
                // A scratch node whose defaults fill in for absent keys; only its three placement
                // values are carried over.
                ObjectTemplate::Node placed;
                ReadTransform(value, at, placed);
                node().position = placed.position;
                node().rotation = placed.rotation;
                node().scale = placed.scale;
            } else if (key == "components") {
                ReadComponents(value, at, index);
            } else if (key == "children") {
                if (value.is_array()) children = &value;
                else Error(at, "expected a list of objects");
            } else {
                Error(at, "unknown key (expected name, active, layer, tag, transform, components or children)");
            }
        }
        if (!named) Error(pointer, "missing \"name\"");
        // Children wait until all of this node's own keys are read, so its errors come before
        // theirs.
        if (children) {
            for (size_t i = 0; i < children->size(); ++i)
                ReadNode((*children)[i], pointer + "/children/" + std::to_string(i), index, depth + 1);
        }
    }

    // Parses each value into a function to be run later; no component exists yet. The parser
    // passes itself as the resolver, so a reference field can turn a path into node and component
    // numbers. Only specs with a known type reach mPending, which is why spec.type needs no null
    // check.
    void ReadFields(const Pending& p) {
        auto& spec = mResult.mNodes[static_cast<size_t>(p.node)].components[p.component];
        for (const auto& [key, value] : p.fields->items()) {
            const std::string at = p.pointer + "/" + PointerToken(key);
            const FieldInfo* field = spec.type->FindField(key);
            if (!field) {
                Error(at, "unknown field of " + spec.type->name);
                continue;
            }
            FieldApply apply;
            FieldError error;
            if (!field->parse(value, *this, apply, error)) {
                // error.at extends the pointer to the exact place inside the field's value.
                Error(at + error.at, error.message);
                continue;
            }
            spec.fields.push_back(std::move(apply));
        }
    }

    ObjectTemplate& mResult;
    std::vector<std::string>& mErrors;
    std::vector<Pending> mPending;
};

std::shared_ptr<const ObjectTemplate> ObjectTemplate::Parse(std::string_view json, std::string sourceName,
                                                            std::vector<std::string>* errorsOut) {
    // Errors are gathered in a local list, so entries already in the caller's list cannot cause a
    // refusal; new ones are appended to it at the end.
    std::vector<std::string> errors;
    std::shared_ptr<ObjectTemplate> result(new ObjectTemplate());
    result->mSource = std::move(sourceName);
    Json root;
    try {
        // The JSON library reports syntax errors by exception; they stop at
        // this boundary and become a refused template.
        root = Json::parse(json.begin(), json.end());
    } catch (const Json::exception& e) {
        // Drops the library's own prefix: "[json.exception.parse_error.101] parse error at ..."
        // becomes "parse error at ...". The +2 skips the bracket and the space.
        std::string what = e.what();
        if (auto close = what.find("] "); what.rfind("[json.exception", 0) == 0 && close != std::string::npos)
            what = what.substr(close + 2);
        errors.push_back(result->mSource + ": /: invalid JSON: " + what);
    }
    if (errors.empty()) {
        TemplateParser parser(*result, errors);
        parser.Run(root);
    }
    if (!errors.empty()) {
        for (const auto& e : errors) Log::Error("{}", e);
        if (errorsOut) errorsOut->insert(errorsOut->end(), errors.begin(), errors.end());
        return nullptr;
    }
    return result;
}

std::shared_ptr<const ObjectTemplate> ObjectTemplate::Load(std::string_view resourcePath,
                                                           std::vector<std::string>* errorsOut) {
    const ResourceStore& store = ResourceStore::Instance();
    auto file = store.Resolve(resourcePath, ResourceKind::Template);
    if (!file) {
        const std::string e = "template \"" + std::string(resourcePath) + "\" not found";
        Log::Error("{}", e);
        if (errorsOut) errorsOut->push_back(e);
        return nullptr;
    }
    auto text = store.ReadText(resourcePath, ResourceKind::Template);
    // Errors name the file as it lies under its asset root ("ui/Win_Sample.json").
    std::string display = file->filename().string();
    for (const auto& root : store.Roots()) {
        std::error_code ec;
        auto rel = std::filesystem::relative(*file, root, ec);
        // A relative path that begins with ".." leads out of this root, so the next root is tried;
        // the first one that contains the file gives the name.
        if (!ec && !rel.empty() && rel.native().rfind("..", 0) != 0) {
            display = rel.generic_string();
            break;
        }
    }
    if (!text) {
        const std::string e = display + ": cannot be read";
        Log::Error("{}", e);
        if (errorsOut) errorsOut->push_back(e);
        return nullptr;
    }
    return Parse(*text, display, errorsOut);
}

// A given parent decides the scene and the scene argument is then ignored; with neither, the
// current scene is used. Objects and components are all created before any field is applied, since
// a field may point at a node later in the list.
GameObject* ObjectTemplate::Instantiate(GameObject* parent, Scene* scene) const {
    Scene& target = parent ? *parent->scene() : (scene ? *scene : Scene::Current());
    std::vector<GameObject*> objects(mNodes.size(), nullptr);
    for (size_t i = 0; i < mNodes.size(); ++i) {
        const Node& n = mNodes[i];
        GameObject* under = n.parent < 0 ? parent : objects[static_cast<size_t>(n.parent)];
        GameObject* go = target.CreateObject(n.name, under);
        // The root stays inactive while the tree is built, so no Awake or
        // OnEnable sees a half-set object.
        if (i == 0) go->SetActive(false);
        else go->SetActive(n.active);
        go->layer(n.layer);
        go->tag(n.tag);
        go->transform()->SetLocalPositionAndRotation(n.position, n.rotation);
        go->transform()->localScale(n.scale);
        for (const ComponentSpec& spec : n.components) {
            // Adding in list order is what makes entry k end up as component k + 1, the number
            // used by the field pass below and by resolved references.
            Component* c = spec.type->add(*go);
            c->enabled(spec.enabled);
        }
        objects[i] = go;
    }
    for (size_t i = 0; i < mNodes.size(); ++i) {
        const Node& n = mNodes[i];
        for (size_t k = 0; k < n.components.size(); ++k) {
            Component* c = objects[i]->GetComponentAt(static_cast<int>(k) + 1);
            // Each function receives the whole object list, indexed like mNodes, so that it can
            // turn node numbers into live objects.
            for (const FieldApply& apply : n.components[k].fields) apply(*c, objects);
        }
    }
    // Done last, because this can wake the whole tree; a root marked inactive in the template
    // simply stays inactive.
    objects[0]->SetActive(mNodes[0].active);
    return objects[0];
}

} // namespace Engine
