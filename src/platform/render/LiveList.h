#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Engine {

// The components of one class that are live (awake, enabled, on an object
// active in the hierarchy), in the order they became so: the render list
// reads them instead of walking every object of the scene every frame. The
// class adds itself in OnEnable and leaves in OnDisable, which the scene
// also calls when a component is destroyed, and in its destructor, for a
// scene freed without that. Leaving keeps the others in their order, so a
// frame's still part is gathered in the same order as the last frame's.
// listed is the component's own flag of whether it is in the list.
//
// A leaver's place is emptied, not closed: pooled coins and texts go dark
// by the dozen every second from the middle of a list of thousands, and
// closing each gap at once shifted everything behind it. The gaps are
// closed in one pass, in order, when the list is read or once they make up
// half of it, so a reader sees exactly the list of eager removal.
template <class T>
class LiveList {
public:
    static const std::vector<T*>& All() {
        CloseGaps();
        return Items();
    }
    static void Add(T* component, bool& listed) {
        if (listed) return;
        Items().push_back(component);
        listed = true;
    }
    static void Remove(T* component, bool& listed) {
        if (!listed) return;
        listed = false;
        // Searched from the end: what goes dark again soonest (a coin, a text
        // from the pool) came on last, behind the still scenery.
        auto& items = Items();
        auto it = std::find(items.rbegin(), items.rend(), component);
        if (it == items.rend()) return;
        *it = nullptr;
        if (++Gaps() * 2 > items.size()) CloseGaps();
    }

private:
    static void CloseGaps() {
        if (Gaps() == 0) return;
        std::erase(Items(), nullptr);
        Gaps() = 0;
    }
    static size_t& Gaps() {
        static size_t gaps = 0;
        return gaps;
    }
    // Never freed: a scene torn down at exit may still switch components
    // off after the statics are gone.
    static std::vector<T*>& Items() {
        static auto* items = new std::vector<T*>();
        return *items;
    }
};

} // namespace Engine
