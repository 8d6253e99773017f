#pragma once

#include "framework/core/TypeName.h"
#include "framework/singleton/KySingleton.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {
class ObjectTemplate;
}

namespace Tallow {

class BaseWindow;

// Creates windows from their templates on first use, keeps them for the
// rest of the run, opens and closes them by name (the simple name of the
// window class) and ticks the open ones once per frame.
class WindowMgr : public KySingleton<WindowMgr> {
public:
    using Template = std::shared_ptr<const Engine::ObjectTemplate>;

    std::unordered_map<std::string, Template> mUITemplates;
    std::string mUIPath;
    // Every window created so far, in creation order.
    std::vector<std::pair<std::string, BaseWindow*>> mCachedWins;
    std::vector<std::string> mOpenWinNames;

    // The first registration of a name wins, by template or by path.
    void RegTemplate(const std::string& name, Template uiTemplate);
    // Registers where the template lies; it is read when the window is first
    // built and let go once the window exists, so windows never opened cost
    // nothing. One that cannot be read is logged then, once, and the
    // template folders are tried as for a name never registered.
    void RegTemplate(const std::string& name, std::string_view resourcePath);
    void RegUIPath(const std::string& name) { mUIPath = name; }

    // Created hidden when missing; null when it cannot be created (that name
    // is then remembered as absent).
    BaseWindow* GetWindow(const std::string& name);

    template <typename T>
    void OpenWindow() {
        OpenWindow(TypeName<T>());
    }
    void OpenWindow(const std::string& name);
    template <typename T>
    void CloseWindow() {
        CloseWindow(TypeName<T>());
    }
    void CloseWindow(const std::string& winName);
    void CloseGroupWindow(int group);

    bool IsOpen(const std::string& name) const;
    // True when an open window blocks world input.
    bool mBlockCtrl() const;
    // Ticks the open windows in creation order; once per frame.
    void LogicUpdate();

    // Whether an object (given by its most derived address, as a typed
    // window pointer gives it) is the window cached here under that name,
    // still alive. The name matters: a freed window's address may be taken
    // by another window made later.
    bool IsLive(const void* window, const std::string& name) const;
    // A destroyed window object leaves the cache, so the next request builds
    // it again instead of handing out a freed object.
    void OnWindowDestroyed(BaseWindow* window);

private:
    BaseWindow* Cached(const std::string& name) const;
    Template FindTemplate(const std::string& name);

    std::unordered_map<std::string, std::string> mUITemplatePaths;
    std::set<std::string, std::less<>> mAbsentWins;
};

} // namespace Tallow
