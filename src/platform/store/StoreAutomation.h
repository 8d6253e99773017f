#pragma once

#include <string>

namespace Engine {

class PrefsStore;

// The store as the automation driver sees it: "get pref KEY" reads one entry
// as "<kind> <value>", "prefs" dumps every entry as one JSON object.
class StoreAutomation {
public:
    static void Register();
    // {"key":{"kind":"int","value":1},...} in key order.
    static std::string DumpJson(const PrefsStore& store);
};

} // namespace Engine
