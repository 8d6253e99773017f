#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Named entry points that animation events may call, per component type:
//   AnimationEvents::Register<Stair>("StairUp", &Stair::StairUp);
// Registration is explicit, at start-up, like the component registry. An
// event calls every matching entry point on the components of the animated
// object, in component order.
class AnimationEvents {
public:
    template <typename T>
    static void Register(std::string name, void (T::*method)()) {
        Add(std::move(name), [method](Component* c) {
            if (auto* t = dynamic_cast<T*>(c)) {
                (t->*method)();
                return true;
            }
            return false;
        });
    }

    // Returns how many entry points were called.
    static int Invoke(GameObject& object, std::string_view name);
    static bool IsRegistered(std::string_view name);
    // For tests.
    static void Clear();

private:
    using Entry = std::function<bool(Component*)>;
    static void Add(std::string name, Entry entry);
    static std::map<std::string, std::vector<Entry>, std::less<>>& Table();
};

} // namespace Engine
