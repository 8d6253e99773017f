/*
 * Copies a live object tree in three stages: list the source nodes, create a copy of each with its
 * components, then copy the component fields. The middle stage records every source object and
 * component with its copy in a CloneMap, which the field copiers receive. Fields must come last,
 * because one may refer to an object or component created after its owner. The root takes the
 * source's active flag only when all this is done.
 */
#include "platform/templates/ObjectCloner.h"

#include "platform/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <set>
#include <typeindex>

namespace Engine {

namespace {

struct Pair {
    const Component* source;
    Component* target;
    const ComponentType* type;
};

struct SourceNode {
    const GameObject* object;
    // Index of the parent within the list, or -1 for the object being cloned.
    int parent;
};

// The source tree is listed before anything is created, so cloning an object
// under one of its own descendants cannot copy the copy.
void List(const GameObject& o, int parent, std::vector<SourceNode>& out) {
    const int index = static_cast<int>(out.size());
    out.push_back({&o, parent});
    for (int i = 0; i < o.childCount(); ++i) {
        const GameObject* child = o.GetChild(i);
        if (!child->IsDestroyed()) List(*child, index, out);
    }
}

GameObject* Build(const SourceNode& node, GameObject* parent, Scene& scene, bool isRoot, CloneMap& map,
                  std::vector<Pair>& pairs) {
    const GameObject& source = *node.object;
    GameObject* copy = scene.CreateObject(source.name(), parent);
    if (isRoot) copy->SetActive(false); // no Awake before the fields are set
    else copy->SetActive(source.activeSelf());
    copy->layer(source.layer());
    copy->tag(source.tag());
    const Transform* st = source.transform();
    copy->transform()->SetLocalPositionAndRotation(st->localPosition(), st->localRotation());
    copy->transform()->localScale(st->localScale());
    map.objects.emplace(&source, copy);
    map.components.emplace(st, copy->transform());
    // Starts at 1 because slot 0 is the Transform, which the new object already has and which was
    // copied above.
    for (int i = 1; i < source.componentCount(); ++i) {
        const Component* c = source.GetComponentAt(i);
        if (c->IsDestroyed()) continue;
        const ComponentType* type = ComponentRegistry::Find(std::type_index(typeid(*c)));
        if (!type) {
            static std::set<std::type_index> reported;
            // The insert succeeds only the first time a type is met, which limits the warning to
            // one per type for the whole run.
            if (reported.insert(typeid(*c)).second)
                Log::Warning("ObjectCloner: {} is not a registered component; clones leave it out", c->TypeName());
            continue;
        }
        Component* d = type->add(*copy);
        d->enabled(c->enabled());
        map.components.emplace(c, d);
        pairs.push_back({c, d, type});
    }
    return copy;
}

} // namespace

GameObject* ObjectCloner::Clone(const GameObject& source, GameObject* parent) {
    Scene& scene = parent ? *parent->scene() : *source.scene();
    std::vector<SourceNode> nodes;
    List(source, -1, nodes);
    CloneMap map;
    std::vector<Pair> pairs;
    std::vector<GameObject*> copies(nodes.size(), nullptr);
    for (size_t i = 0; i < nodes.size(); ++i) {
        // List puts a parent before its children, so the parent's copy already exists here.
        GameObject* under = nodes[i].parent < 0 ? parent : copies[static_cast<size_t>(nodes[i].parent)];
        copies[i] = Build(nodes[i], under, scene, i == 0, map, pairs);
    }
    for (const Pair& p : pairs)
        for (const FieldInfo& f : p.type->fields) f.copy(*p.source, *p.target, map);
    GameObject* root = copies.front();
    root->SetActive(source.activeSelf());
    return root;
}

} // namespace Engine
