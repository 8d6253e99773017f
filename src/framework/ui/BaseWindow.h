#pragma once

#include "platform/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "framework/core/TypeName.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class CanvasGroup;
class Tween;
} // namespace Engine

namespace Tallow {

class IUILifecyle;
class WindowInfo;

// The behaviour on a window object. The window manager creates windows from
// their templates, places them, and calls DoOpen and DoClose; windows
// override the hooks. Animations run on real time, so a paused game still
// opens and closes its windows.
class BaseWindow : public Engine::Component {
public:
    WindowInfo* m_windowInfo = nullptr;
    bool hasOpen = false;
    // The running opening or closing animation, if any.
    std::shared_ptr<Engine::Tween> tweener;
    Engine::CanvasGroup* canvasGroup = nullptr;
    std::vector<IUILifecyle*> mSubViews;

    // The settings component of this object, looked up once. A template
    // without one gets the defaults (and a warning), so a window always has
    // settings to follow.
    WindowInfo* windowInfo();

    void RegLifecyle(IUILifecyle* lifecyle);
    void UnRegLifecyle(IUILifecyle* lifecyle);

    void DoOpen();
    void DoClose(bool needPlay);
    void PlayOpenAnim();
    void PlayCloseAnim();

    // The simple name of this window's class, which is the window's name.
    std::string WindowName() const;

    // The creation set-up: InitCtrl, then the opacity component (added when
    // the template has none). Runs once, from Awake or from the window
    // manager for a template authored inactive, whichever comes first.
    void SetUpWindow();
    bool IsSetUp() const { return mSetUp; }

    // A control under the window by path ("Root/BG/btnYes"), for InitCtrl.
    // A missing object or component is logged with the window's name, so a
    // template that drifted from its class is caught when it is created.
    template <typename T>
    T* FindCtrl(std::string_view path) {
        Engine::GameObject* o = gameObject()->Find(path);
        T* c = o ? o->GetComponent<T>() : nullptr;
        if (!c)
            Engine::Log::Error("window {0}: no {1} at \"{2}\"", WindowName(), Tallow::TypeName<T>(), path);
        return c;
    }

    virtual void InitCtrl() {}
    virtual void LogicUpdate() {}
    virtual void DestroyUI() {}
    virtual void OnPreOpen() {}
    virtual void OnOpen() {}
    virtual void OnPreClose() {}
    virtual void OnClose();
    virtual void InitMsg() {}
    virtual void ClearMsg() {}
    virtual void InitBtn() {}
    virtual void CloseWindow();

    void Awake() override;
    void OnDestroy() override;

private:
    void PlayAnim(bool opening);
    void KillTweener();
    bool mSetUp = false;
    // The scale half of a ScaleAndAlpha animation, killed with tweener so a
    // cut-short closing cannot keep shrinking a window that opened again.
    std::shared_ptr<Engine::Tween> mCompanion;
};

} // namespace Tallow
