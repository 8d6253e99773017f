#include "platform/motion/AnimationEvents.h"

#include "platform/scene/GameObject.h"

#include <utility>

namespace Engine {

std::map<std::string, std::vector<AnimationEvents::Entry>, std::less<>>& AnimationEvents::Table() {
    static std::map<std::string, std::vector<Entry>, std::less<>> table;
    return table;
}

void AnimationEvents::Add(std::string name, Entry entry) { Table()[std::move(name)].push_back(std::move(entry)); }

bool AnimationEvents::IsRegistered(std::string_view name) { return Table().find(name) != Table().end(); }

void AnimationEvents::Clear() { Table().clear(); }

int AnimationEvents::Invoke(GameObject& object, std::string_view name) {
    auto it = Table().find(name);
    if (it == Table().end()) return 0;
    // Snapshot: an entry point may add or destroy components.
    std::vector<Component*> targets;
    for (int i = 1; i < object.componentCount(); ++i) targets.push_back(object.GetComponentAt(i));
    int called = 0;
    for (Component* c : targets) {
        if (c == nullptr || c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
        for (const Entry& entry : it->second) {
            if (entry(c)) ++called;
        }
    }
    return called;
}

} // namespace Engine
