/*
 * Drives a window from set-up through opening and closing to destruction. DoOpen and DoClose flip
 * hasOpen, run each hook on the window first and then on its sub-views, and start an animation
 * whose end calls OnOpen or OnClose. Starting an animation kills the one still running, so a
 * window reopened while closing does not get the old OnClose and stays visible.
 */
#include "framework/ui/BaseWindow.h"

#include "framework/core/TypeName.h"
#include "framework/ui/IUILifecyle.h"
#include "framework/ui/WindowInfo.h"
#include "framework/ui/WindowMgr.h"
#include "platform/Log.h"
#include "platform/motion/TransformTweens.h"
#include "platform/motion/Tween.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"

#include <algorithm>
#include <typeinfo>

namespace Tallow {

WindowInfo* BaseWindow::windowInfo() {
    if (!m_windowInfo) m_windowInfo = gameObject()->GetComponent<WindowInfo>();
    if (!m_windowInfo) {
        Engine::Log::Warning("window {0} has no WindowInfo; using the defaults", WindowName());
        m_windowInfo = gameObject()->AddComponent<WindowInfo>();
    }
    return m_windowInfo;
}

// The pointer is neither owned nor checked for duplicates: a sub-view registered twice gets each
// hook twice, and one that dies before the window must unregister first.
void BaseWindow::RegLifecyle(IUILifecyle* lifecyle) { mSubViews.push_back(lifecyle); }

void BaseWindow::UnRegLifecyle(IUILifecyle* lifecyle) {
    auto it = std::find(mSubViews.begin(), mSubViews.end(), lifecyle);
    if (it != mSubViews.end()) mSubViews.erase(it);
}

// typeid on the dereferenced object gives the runtime class, so this base method returns the
// derived window's name, which CloseWindow hands to the window manager.
std::string BaseWindow::WindowName() const { return Tallow::TypeName(typeid(*this)); }

void BaseWindow::SetUpWindow() {
    if (mSetUp) return;
    // Set before InitCtrl, so a nested call made during set-up returns at once.
    mSetUp = true;
    InitCtrl();
    canvasGroup = gameObject()->GetComponent<Engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject()->AddComponent<Engine::CanvasGroup>();
}

void BaseWindow::Awake() { SetUpWindow(); }

void BaseWindow::OnDestroy() {
    // The tween's completion callback captures this window, so it must be cancelled before the
    // window goes away.
    KillTweener();
    // A window destroyed while open (its scene cleared) must stop listening,
    // or the next event reaches freed memory.
    if (hasOpen) {
        hasOpen = false;
        ClearMsg();
        for (IUILifecyle* v : std::vector<IUILifecyle*>(mSubViews)) v->ClearMsg();
    }
    WindowMgr::Instance()->OnWindowDestroyed(this);
}

// Hides the object at the end of closing. An override that does not call this leaves the window
// active.
void BaseWindow::OnClose() { gameObject()->SetActive(false); }

void BaseWindow::CloseWindow() { WindowMgr::Instance()->CloseWindow(WindowName()); }

// Sub-views are copied before each pass: a hook may register or remove one.
void BaseWindow::DoOpen() {
    if (hasOpen) return;
    // Set before the hooks run, so a hook that asks to open again does not repeat the sequence.
    hasOpen = true;
    OnPreOpen();
    for (IUILifecyle* v : std::vector<IUILifecyle*>(mSubViews)) v->OnPreOpen();
    InitMsg();
    for (IUILifecyle* v : std::vector<IUILifecyle*>(mSubViews)) v->InitMsg();
    // Activated after the hooks, so the content they fill in is in place before the window shows.
    gameObject()->SetActive(true);
    PlayOpenAnim();
}

void BaseWindow::DoClose(bool needPlay) {
    if (!hasOpen) return;
    // Already false while the closing animation plays, which lets DoOpen accept a reopening in
    // that time.
    hasOpen = false;
    // Listeners go before OnPreClose and the animation, so a window on its way out no longer
    // reacts to messages.
    ClearMsg();
    for (IUILifecyle* v : std::vector<IUILifecyle*>(mSubViews)) v->ClearMsg();
    OnPreClose();
    for (IUILifecyle* v : std::vector<IUILifecyle*>(mSubViews)) v->OnPreClose();
    if (needPlay) PlayCloseAnim();
    else OnClose();
}

// Killed without completing: its completion hook (OnOpen or OnClose) must
// not run for an animation that was cut short.
void BaseWindow::KillTweener() {
    if (tweener) tweener->Kill(false);
    tweener.reset();
    if (mCompanion) mCompanion->Kill(false);
    mCompanion.reset();
}

void BaseWindow::PlayOpenAnim() { PlayAnim(true); }

void BaseWindow::PlayCloseAnim() { PlayAnim(false); }

// Opening and closing are the same animations run the other way: an opening
// puts the window at the closed end first; a closing starts wherever the
// window is, except a slide, which always starts from its open position.
void BaseWindow::PlayAnim(bool opening) {
    KillTweener();
    WindowInfo* info = windowInfo();
    Engine::Transform* t = transform();
    const float secs = info->animTime;
    const OpenAnimType type = opening ? info->openAnimType : info->closeAnimType;
    const float closedEnd = 0.0f;
    const float end = opening ? 1.0f : closedEnd;
    auto finish = [this, opening] {
        if (opening) OnOpen();
        else OnClose();
    };
    switch (type) {
    case OpenAnimType::None:
        finish();
        return;
    case OpenAnimType::Position:
        t->localPosition(opening ? info->defaultPos : info->openPos);
        tweener = Engine::TransformTweens::LocalMove(t, opening ? info->openPos : info->defaultPos, secs);
        break;
    case OpenAnimType::Scale:
        if (opening) t->localScale(glm::vec3(closedEnd));
        // A closing that interrupts an opening at scale 0.4 runs from 0.4 to 0, still over the
        // full animTime.
        tweener = Engine::TransformTweens::Scale(t, glm::vec3(end), secs);
        break;
    case OpenAnimType::Alpha:
        if (opening) canvasGroup->Alpha(closedEnd);
        tweener = Engine::TransformTweens::Fade(canvasGroup, gameObject(), end, secs);
        break;
    case OpenAnimType::ScaleAndAlpha:
        if (opening) {
            canvasGroup->Alpha(closedEnd);
            t->localScale(glm::vec3(closedEnd));
        }
        // Runs beside the fade for the same time but gets no completion callback, so finish runs
        // once, from the fade.
        mCompanion = Engine::TransformTweens::Scale(t, glm::vec3(end), secs);
        // Needed here as well, since the call after the switch reaches tweener alone and a paused
        // game would freeze this half.
        if (mCompanion) mCompanion->SetUnscaledTime(true);
        tweener = Engine::TransformTweens::Fade(canvasGroup, gameObject(), end, secs);
        break;
    case OpenAnimType::Custom:
        finish();
        Engine::Log::Error("未实现");
        return;
    }
    // Without a tween nothing would call back later, so the end hook runs now; otherwise a closing
    // window would never be hidden.
    if (!tweener) {
        finish();
        return;
    }
    tweener->SetUnscaledTime(true).OnComplete([this, finish] {
        // Released before finish: a hook may start another animation, and a reset afterwards would
        // drop that new tween.
        tweener.reset();
        finish();
    });
}

} // namespace Tallow
