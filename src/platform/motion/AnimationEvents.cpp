#include "platform/motion/AnimationEvents.h"

#include "platform/scene/GameObject.h"

#include <array>
#include <utility>
#include <vector>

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
    // Snapshot: an entry point may add or destroy components. An object
    // carries a handful, so the snapshot lives on the stack unless it has
    // more (an entry point may invoke again, so no buffer is shared).
    constexpr int kOnStack = 16;
    const int count = object.componentCount() - 1;
    std::array<Component*, kOnStack> few{};
    std::vector<Component*> many;
    if (count > kOnStack) many.resize(static_cast<size_t>(count));
    Component** targets = count > kOnStack ? many.data() : few.data();
    for (int i = 1; i <= count; ++i) targets[i - 1] = object.GetComponentAt(i);
    int called = 0;
    for (int i = 0; i < count; ++i) {
        Component* c = targets[i];
        if (c == nullptr || c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
        for (const Entry& entry : it->second) {
            if (entry(c)) ++called;
        }
    }
    return called;
}

} // namespace Engine
