/*
 * Moves the reward object through one flight: in from the side, swinging between rest points, and
 * out again. OnShowFlyReward starts it through Reset, the end of the entry tween starts the
 * wandering routine, and LogicUpdate calls Leave when the time is up. Both ways out, the end of
 * the exit path and a tap, go through Hide, which tells FlyMgr that the next wait may begin. The
 * object's active state says whether a flight is on, and isRecycle marks the part where it is
 * leaving. With the current constants, swings start about 2, 9, 16 and 23 seconds after launch and
 * the exit begins at 30.
 */
#include "meta/fly/FlyWrapperWindow.h"

#include "framework/save/EnumNames.h"
#include "framework/send/Send.h"
#include "framework/ui/KyButton.h"
#include "meta/fly/FlyMgr.h"
#include "meta/fly/FlyPathMath.h"
#include "meta/fly/FlyRewardWindow.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/motion/CatmullRomSpline.h"
#include "platform/motion/TweenDriver.h"
#include "platform/motion/TweenLink.h"
#include "platform/motion/Tweens.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace Kiln {

namespace {

// Ties a tween to the flying object, as the transform tweens are: the
// scene's driver ticks it and it dies with the object.
std::shared_ptr<Engine::Tween> Attach(Engine::GameObject* object, std::shared_ptr<Engine::Tween> tween) {
    Engine::TweenLink::EnsureOn(*object);
    if (object->scene()) Engine::TweenDriver::EnsureIn(*object->scene());
    tween->SetTarget(object).SetAlive([object] { return !object->IsDestroyed(); });
    return tween;
}

} // namespace

void FlyWrapperWindow::InitCtrl() {
    mFlyRewardTrans = gameObject()->transform()->Find("Root/mFlyRewardTrans");
    btnReward = FindCtrl<Tallow::KyButton>("Root/mFlyRewardTrans/btnReward");
    rewardModelContainer = gameObject()->transform()->Find("Root/mFlyRewardTrans/btnReward/rewardModelContainer");
    if (!mFlyRewardTrans || !rewardModelContainer)
        Engine::Log::Error("window FlyWrapperWindow: the flying object or its models are missing");
    // Emptied first, so binding again does not list the models twice.
    rewardModelList.clear();
    if (rewardModelContainer)
        for (int i = 0; i < rewardModelContainer->childCount(); ++i)
            rewardModelList.push_back(rewardModelContainer->GetChild(i)->gameObject());
    // Hidden until the first launch, which also makes IsFlying false.
    if (mFlyRewardTrans) mFlyRewardTrans->gameObject()->SetActive(false);
}

void FlyWrapperWindow::InitMsg() {
    if (btnReward) btnReward->onClick().Add(this, &FlyWrapperWindow::OnRewardClick);
    Tallow::Send::RegisterMsg(Tallow::SendType::ShowFlyReward, this, &FlyWrapperWindow::OnShowFlyReward);
}

void FlyWrapperWindow::ClearMsg() {
    if (btnReward) btnReward->onClick().Remove(this, &FlyWrapperWindow::OnRewardClick);
    Tallow::Send::UnregisterMsg(Tallow::SendType::ShowFlyReward, this, &FlyWrapperWindow::OnShowFlyReward);
}

void FlyWrapperWindow::OnDestroy() {
    // The tweens and the routine work on this window's members, so they stop before the base class
    // tears it down.
    StopMotion();
    BaseWindow::OnDestroy();
}

bool FlyWrapperWindow::IsFlying() const { return mFlyRewardTrans && mFlyRewardTrans->gameObject()->activeSelf(); }

glm::vec3 FlyWrapperWindow::LayoutPos() const {
    if (!mFlyRewardTrans) return glm::vec3(0.0f);
    // The inverse of SetLayoutPos: a local x of 360 is 2 in layout units, and the spawn point's 4
    // becomes 720. Depth is dropped both ways.
    const glm::vec3 p = mFlyRewardTrans->localPosition();
    return {p.x / kUnitsPerLayoutX, p.y / kUnitsPerLayoutY, 0.0f};
}

void FlyWrapperWindow::SetLayoutPos(glm::vec3 layout) {
    if (mFlyRewardTrans) mFlyRewardTrans->localPosition({layout.x * kUnitsPerLayoutX, layout.y * kUnitsPerLayoutY, 0.0f});
}

void FlyWrapperWindow::OnShowFlyReward(const std::vector<std::any>&) {
    Engine::Log::Info("OnShowFlyReward");
    if (!mFlyRewardTrans) {
        // Nothing can fly, so nothing may hold the next launch back.
        if (FlyMgr::HasInstance()) FlyMgr::Instance()->OnFlyHidden();
        return;
    }
    isRecycle = false;
    // Opened before the main window, the wrapper would fly under its
    // buttons; while it flies it is the top of the plain windows (dialogs
    // still cover it).
    gameObject()->SetAsLastSibling();
    // Reset puts the object at the spawn point while it is still hidden, so it does not flash
    // where the last flight ended.
    Reset();
    // The manager drew the kind when it launched this reward, with the
    // buffs of that moment.
    curRewardType = FlyMgr::HasInstance() ? FlyMgr::Instance()->curRewardType : FlyRewardType::Coin;
    ShowModel(curRewardType);
    mFlyRewardTrans->gameObject()->SetActive(true);
}

void FlyWrapperWindow::Reset() {
    StopMotion();
    repePos = FlyPathMath::NextRestPoint(posList, repePos);
    SetLayoutPos(spawnPos);
    // The lifetime counts from here, so the entry is part of it.
    startTime = Engine::Time::time();
    // Wander flips this before using it, so the first swing heads for the mirrored side.
    dir = 1;
    const glm::vec3 from = spawnPos, to = repePos;
    moveTW = Attach(mFlyRewardTrans->gameObject(),
                    Engine::Tweens::FromTo(0.0f, 1.0f, kEnterSecs,
                                           [this, from, to](const float& f) { SetLayoutPos(from + (to - from) * f); }));
    moveTW->SetEase(Engine::Ease::InOutQuad).OnComplete([this] {
        moveTW.reset();
        // The object may have been hidden or sent out by now, and wandering must not start again
        // then.
        if (!IsFlying() || isRecycle) return;
        // The first swing starts at once, since the routine waits before its own first one.
        Wander();
        coDelay = StartRoutine(CoWander());
    });
}

void FlyWrapperWindow::ShowModel(FlyRewardType type) {
    const std::string name = Tallow::EnumToText(type);
    for (Engine::GameObject* model : rewardModelList) model->SetActive(model->name() == name);
}

Engine::Routine FlyWrapperWindow::CoWander() {
    for (;;) {
        co_await Engine::WaitSeconds{ANIM_TIME + WAIT_TIME};
        Wander();
    }
}

void FlyWrapperWindow::Wander() {
    // The rest point is stored unmirrored so that it can be compared with posList. Only the end of
    // the path is mirrored: (2, 3) with dir -1 leads to (-2, 3), while the centre stays the
    // centre.
    repePos = FlyPathMath::NextRestPoint(posList, repePos);
    dir = -dir;
    const glm::vec3 end(repePos.x * static_cast<float>(dir), repePos.y, repePos.z);
    FollowPath(FlyPathMath::SwingPath(LayoutPos(), end), ANIM_TIME, nullptr);
}

void FlyWrapperWindow::FollowPath(std::vector<glm::vec3> points, float secs, std::function<void()> done) {
    // Two live paths would both set the position, so the old one ends first.
    if (repeTW) repeTW->Kill();
    // Shared with the tween's callback, which keeps the curve alive as long as it needs it.
    auto curve = std::make_shared<Engine::CatmullRomSpline>(std::move(points));
    repeTW = Attach(mFlyRewardTrans->gameObject(), Engine::Tweens::FromTo(0.0f, 1.0f, secs, [this, curve](const float& f) {
                        SetLayoutPos(curve->PositionAt(f));
                    }));
    repeTW->SetEase(Engine::Ease::InOutQuad).OnComplete([this, done = std::move(done)] {
        // Cleared before done runs: Hide calls StopMotion, which would otherwise kill the tween
        // that is just finishing.
        repeTW.reset();
        if (done) done();
    });
}

void FlyWrapperWindow::LogicUpdate() {
    // isRecycle keeps Leave from restarting the exit path on each update once the time is up.
    if (!IsFlying() || isRecycle) return;
    if (Engine::Time::time() - startTime >= REWARD_DISAPPEAR_TIME) Leave();
}

void FlyWrapperWindow::Leave() {
    isRecycle = true;
    // Stops the routine too, or its next Wander would replace the exit path. The object stays
    // active on the way out, so a tap still opens the offer.
    StopMotion();
    // Back out the way it came in.
    FollowPath(FlyPathMath::SwingPath(LayoutPos(), spawnPos), kLeaveSecs, [this] { Hide(); });
}

void FlyWrapperWindow::StopMotion() {
    if (moveTW) moveTW->Kill();
    if (repeTW) repeTW->Kill();
    moveTW.reset();
    repeTW.reset();
    if (coDelay) StopRoutine(coDelay);
    coDelay = {};
}

void FlyWrapperWindow::Hide() {
    if (FlyMgr::HasInstance()) FlyMgr::Instance()->OnFlyHidden();
    StopMotion();
    if (mFlyRewardTrans) mFlyRewardTrans->gameObject()->SetActive(false);
}

void FlyWrapperWindow::OnRewardClick() {
    if (!IsFlying()) return;
    // Hidden first, so a second tap finds IsFlying false and does nothing. curRewardType outlives
    // Hide and names the offer.
    Hide();
    FlyRewardWindow::Show(curRewardType);
}

} // namespace Kiln
