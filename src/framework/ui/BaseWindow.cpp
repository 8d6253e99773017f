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

void BaseWindow::RegLifecyle(IUILifecyle* lifecyle) { mSubViews.push_back(lifecyle); }

void BaseWindow::UnRegLifecyle(IUILifecyle* lifecyle) {
    auto it = std::find(mSubViews.begin(), mSubViews.end(), lifecyle);
    if (it != mSubViews.end()) mSubViews.erase(it);
}

std::string BaseWindow::WindowName() const { return Tallow::TypeName(typeid(*this)); }

void BaseWindow::SetUpWindow() {
    if (mSetUp) return;
    mSetUp = true;
    InitCtrl();
    canvasGroup = gameObject()->GetComponent<Engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject()->AddComponent<Engine::CanvasGroup>();
}

void BaseWindow::Awake() { SetUpWindow(); }

void BaseWindow::OnDestroy() {
    KillTweener();
    WindowMgr::Instance()->OnWindowDestroyed(this);
}

void BaseWindow::OnClose() { gameObject()->SetActive(false); }

void BaseWindow::CloseWindow() { WindowMgr::Instance()->CloseWindow(WindowName()); }

// Sub-views are copied before each pass: a hook may register or remove one.
void BaseWindow::DoOpen() {
    if (hasOpen) return;
    hasOpen = true;
    OnPreOpen();
    for (IUILifecyle* v : std::vector<IUILifecyle*>(mSubViews)) v->OnPreOpen();
    InitMsg();
    for (IUILifecyle* v : std::vector<IUILifecyle*>(mSubViews)) v->InitMsg();
    gameObject()->SetActive(true);
    PlayOpenAnim();
}

void BaseWindow::DoClose(bool needPlay) {
    if (!hasOpen) return;
    hasOpen = false;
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

void BaseWindow::PlayOpenAnim() {
    KillTweener();
    WindowInfo* info = windowInfo();
    Engine::Transform* t = transform();
    const float secs = info->animTime;
    auto onDone = [this] {
        tweener.reset();
        OnOpen();
    };
    switch (info->openAnimType) {
    case OpenAnimType::None:
        OnOpen();
        return;
    case OpenAnimType::Position:
        t->localPosition(info->defaultPos);
        tweener = Engine::TransformTweens::LocalMove(t, info->openPos, secs);
        break;
    case OpenAnimType::Scale:
        t->localScale(glm::vec3(0.0f));
        tweener = Engine::TransformTweens::Scale(t, glm::vec3(1.0f), secs);
        break;
    case OpenAnimType::Alpha:
        canvasGroup->Alpha(0.0f);
        tweener = Engine::TransformTweens::Fade(canvasGroup, gameObject(), 1.0f, secs);
        break;
    case OpenAnimType::ScaleAndAlpha:
        canvasGroup->Alpha(0.0f);
        t->localScale(glm::vec3(0.0f));
        mCompanion = Engine::TransformTweens::Scale(t, glm::vec3(1.0f), secs);
        if (mCompanion) mCompanion->SetUnscaledTime(true);
        tweener = Engine::TransformTweens::Fade(canvasGroup, gameObject(), 1.0f, secs);
        break;
    case OpenAnimType::Custom:
        OnOpen();
        Engine::Log::Error("未实现");
        return;
    }
    if (!tweener) {
        OnOpen();
        return;
    }
    tweener->SetUnscaledTime(true).OnComplete(onDone);
}

void BaseWindow::PlayCloseAnim() {
    KillTweener();
    WindowInfo* info = windowInfo();
    Engine::Transform* t = transform();
    const float secs = info->animTime;
    auto onDone = [this] {
        tweener.reset();
        OnClose();
    };
    switch (info->closeAnimType) {
    case OpenAnimType::None:
        OnClose();
        return;
    case OpenAnimType::Position:
        t->localPosition(info->openPos);
        tweener = Engine::TransformTweens::LocalMove(t, info->defaultPos, secs);
        break;
    case OpenAnimType::Scale:
        tweener = Engine::TransformTweens::Scale(t, glm::vec3(0.0f), secs);
        break;
    case OpenAnimType::Alpha:
        tweener = Engine::TransformTweens::Fade(canvasGroup, gameObject(), 0.0f, secs);
        break;
    case OpenAnimType::ScaleAndAlpha:
        mCompanion = Engine::TransformTweens::Scale(t, glm::vec3(0.0f), secs);
        if (mCompanion) mCompanion->SetUnscaledTime(true);
        tweener = Engine::TransformTweens::Fade(canvasGroup, gameObject(), 0.0f, secs);
        break;
    case OpenAnimType::Custom:
        OnClose();
        Engine::Log::Error("未实现");
        return;
    }
    if (!tweener) {
        OnClose();
        return;
    }
    tweener->SetUnscaledTime(true).OnComplete(onDone);
}

} // namespace Tallow
