/*
 * Turns window names into live window objects and keeps the cache, the list of open names and the
 * open and close events in step. Opening and closing go through GetWindow, which answers from the
 * cache or builds the window from the first template FindTemplate can supply. The queries and the
 * tick look only at cached windows and build nothing. The cache holds raw pointers, so
 * OnWindowDestroyed has to be told when a window object goes away.
 */
#include "framework/ui/WindowMgr.h"

#include "framework/events/EventManager.h"
#include "framework/events/game/LGEventCloseWindow.h"
#include "framework/events/game/LGEventOpenWindow.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/UIRootTwoD.h"
#include "framework/ui/WindowInfo.h"
#include "platform/Log.h"
#include "platform/ResourceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/templates/ObjectTemplate.h"

#include <algorithm>

namespace Tallow {

void WindowMgr::RegTemplate(const std::string& name, Template uiTemplate) {
    // A null template does not claim the name. Checking the path map here, and the template map in
    // the overload below, makes the first registration win across both kinds.
    if (!uiTemplate || mUITemplatePaths.contains(name)) return;
    mUITemplates.try_emplace(name, std::move(uiTemplate));
}

void WindowMgr::RegTemplate(const std::string& name, std::string_view resourcePath) {
    if (mUITemplates.contains(name)) return;
    mUITemplatePaths.try_emplace(name, resourcePath);
}

BaseWindow* WindowMgr::Cached(const std::string& name) const {
    for (const auto& [n, w] : mCachedWins)
        if (n == name) return w;
    return nullptr;
}

// Tries a registered template, a registered path, the mUIPath folder and then "ui/". For the name
// Shop and the folder "ui/event" the last two are "ui/event/Win_Shop" and "ui/Win_Shop".
WindowMgr::Template WindowMgr::FindTemplate(const std::string& name) {
    if (auto it = mUITemplates.find(name); it != mUITemplates.end()) return it->second;
    // Read, not cached: a window is built once and then kept, so its
    // template would only hold memory for the rest of the run.
    if (auto it = mUITemplatePaths.find(name); it != mUITemplatePaths.end())
        if (Template t = Engine::ObjectTemplate::Load(it->second)) return t;
    auto& store = Engine::ResourceStore::Instance();
    // The folder is tried quietly: only a template that exists there but is
    // broken earns the loader's error lines.
    if (!mUIPath.empty()) {
        const std::string path = mUIPath + "/Win_" + name;
        if (store.Resolve(path, Engine::ResourceKind::Template))
            if (Template t = Engine::ObjectTemplate::Load(path)) return t;
    }
    const std::string fallback = "ui/Win_" + name;
    if (store.Resolve(fallback, Engine::ResourceKind::Template)) return Engine::ObjectTemplate::Load(fallback);
    return nullptr;
}

BaseWindow* WindowMgr::GetWindow(const std::string& name) {
    if (BaseWindow* w = Cached(name)) return w;
    // A name that failed once is not tried again, which avoids repeated loading and error lines; a
    // template registered after the failure is not looked at.
    if (mAbsentWins.contains(name)) return nullptr;

    Template uiTemplate = FindTemplate(name);
    if (!uiTemplate) {
        Engine::Log::Error("无法获得窗口{0}资源！", name);
        mAbsentWins.insert(name);
        return nullptr;
    }
    Engine::GameObject* object = uiTemplate->Instantiate();
    if (!object) {
        Engine::Log::Error("无法获得窗口{0}资源！", name);
        mAbsentWins.insert(name);
        return nullptr;
    }
    object->name("Win_" + name);
    object->SetActive(false);
    BaseWindow* window = object->GetComponent<BaseWindow>();
    if (!window) {
        Engine::Log::Error("预制上没有挂对应的脚本:{0}", name);
        mAbsentWins.insert(name);
        // Unlike the failures above, an object already exists here and would stay in the scene if
        // it were not destroyed.
        Engine::Destroy(object);
        return nullptr;
    }
    // A template authored inactive never woke its window; set it up now so
    // a created window is always ready, open or not.
    window->SetUpWindow();
    if (UIRootTwoD* root = UIRootTwoD::Instance())
        root->SortWindow(window->transform(), window->windowInfo()->windowType);
    else
        Engine::Log::Warning("no interface root to place window {0} on", name);
    // Added last, so the failures above leave no entry behind. A window built without a root is
    // cached too, and is not moved to a layer later by this class.
    mCachedWins.emplace_back(name, window);
    return window;
}

void WindowMgr::OpenWindow(const std::string& name) {
    BaseWindow* window = GetWindow(name);
    if (!window) {
        Engine::Log::Error("open window fail window is null {0}", name);
        return;
    }
    if (window->hasOpen) {
        Engine::Log::Warning("open window is open {0}", name);
        return;
    }
    // Comes before the name is added, because CloseGroupWindow walks mOpenWinNames and should find
    // only the other windows of the group. Group 0 is left alone.
    if (const int group = window->windowInfo()->group; group != 0) CloseGroupWindow(group);
    mOpenWinNames.push_back(name);
    window->transform()->SetAsLastSibling();
    window->DoOpen();
    EventManager::Broadcast(LGEventOpenWindow(name));
}

void WindowMgr::CloseWindow(const std::string& winName) {
    // This builds the window if it was never created; it is then not open, and the call ends
    // without an event.
    BaseWindow* window = GetWindow(winName);
    if (!window) {
        Engine::Log::Error("open window fail window is null {0}", winName);
        return;
    }
    if (!window->hasOpen) return;
    // The name goes before DoClose and the broadcast, so code run by either no longer finds it
    // among the open names.
    if (auto it = std::find(mOpenWinNames.begin(), mOpenWinNames.end(), winName); it != mOpenWinNames.end())
        mOpenWinNames.erase(it);
    window->DoClose(true);
    EventManager::Broadcast(LGEventCloseWindow(winName));
}

void WindowMgr::CloseGroupWindow(int group) {
    // A copy, since closing a window can erase from mOpenWinNames while the loop is running.
    const std::vector<std::string> names = mOpenWinNames;
    for (const std::string& name : names) {
        // Cached, not GetWindow, so a window destroyed during the loop is skipped rather than
        // built again.
        BaseWindow* window = Cached(name);
        if (window && window->windowInfo()->group == group) window->CloseWindow();
    }
}

bool WindowMgr::IsOpen(const std::string& name) const {
    const BaseWindow* w = Cached(name);
    return w && w->hasOpen;
}

bool WindowMgr::mBlockCtrl() const {
    // A window without its info does not block.
    for (const auto& [name, w] : mCachedWins)
        if (w->hasOpen && w->m_windowInfo && w->m_windowInfo->mBlockCtrl) return true;
    return false;
}

// The size is read again on every step, so a window created and opened during the pass is ticked
// in that same pass.
void WindowMgr::LogicUpdate() {
    // By index: a window's tick may create another window.
    for (size_t i = 0; i < mCachedWins.size(); ++i)
        if (BaseWindow* w = mCachedWins[i].second; w->hasOpen) w->LogicUpdate();
}

bool WindowMgr::IsLive(const void* window, const std::string& name) const {
    if (!window) return false;
    // The cast gives the start of the complete object, so the comparison holds even where the
    // BaseWindow part lies at an offset. The argument is only compared, not dereferenced, so it
    // may point to freed memory.
    for (const auto& [cachedName, w] : mCachedWins)
        if (dynamic_cast<const void*>(w) == window) return cachedName == name;
    return false;
}

void WindowMgr::OnWindowDestroyed(BaseWindow* window) {
    for (auto it = mCachedWins.begin(); it != mCachedWins.end(); ++it) {
        if (it->second != window) continue;
        // The open name is removed first, because it->first belongs to the cache entry and is gone
        // once that entry is erased.
        mOpenWinNames.erase(std::remove(mOpenWinNames.begin(), mOpenWinNames.end(), it->first), mOpenWinNames.end());
        mCachedWins.erase(it);
        return;
    }
}

} // namespace Tallow
