#pragma once

#include "platform/scene/ComponentRegistry.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
class Scene;

// An object tree read from a JSON template (format in docs/templates.md),
// checked in full when loaded: a template with any error is refused and every
// error is logged as "<file>: <JSON pointer>: <what>". A loaded template only
// builds; it never fails half way.
class ObjectTemplate {
public:
    // Nesting deeper than this is refused rather than recursed into.
    static constexpr int kMaxDepth = 64;

    // Null when refused. Errors go to the log and, when given, to errors.
    static std::shared_ptr<const ObjectTemplate> Parse(std::string_view json, std::string sourceName,
                                                       std::vector<std::string>* errors = nullptr);
    // Through the resource store (ResourceKind::Template); a missing file is
    // logged as such.
    static std::shared_ptr<const ObjectTemplate> Load(std::string_view resourcePath,
                                                      std::vector<std::string>* errors = nullptr);

    // A new copy under parent (in parent's scene), or a root of scene (or of
    // Scene::Current()). Fields are set before any Awake runs; the copy keeps
    // the template's local placement relative to its parent.
    GameObject* Instantiate(GameObject* parent = nullptr, Scene* scene = nullptr) const;

    const std::string& name() const { return mNodes.front().name; }
    const std::string& sourceName() const { return mSource; }
    int objectCount() const { return static_cast<int>(mNodes.size()); }

    struct ComponentSpec {
        const ComponentType* type = nullptr;
        bool enabled = true;
        std::vector<FieldApply> fields;
    };
    struct Node {
        std::string name;
        bool active = true;
        int layer = 0;
        std::string tag = "Untagged";
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        int parent = -1;
        std::vector<int> children;
        std::vector<ComponentSpec> components;
    };

private:
    friend class TemplateParser;
    ObjectTemplate() = default;

    std::string mSource;
    // Pre-order: a parent comes before its children; node 0 is the root.
    std::vector<Node> mNodes;
};

} // namespace Engine
