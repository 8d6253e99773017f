/*
 * Lends a pooled model to the rotating container, turns it with an endless tween and reports
 * clicks by index. SetData gives back the previous model, places the new one and leaves the turn
 * paused at the start angle; mIsFinalSelected(true), called afterwards, sets it going. The tween
 * callback writes mYaw and the container's rotation together, so TurnYaw tells the angle last
 * applied. ClearData stops the turn and returns the model.
 */
#include "hud/floor/ModelShowView.h"

#include "framework/pool/ObjectPool.h"
#include "framework/ui/KyButton.h"
#include "framework/util/Util.h"
#include "platform/motion/Easing.h"
#include "platform/motion/Tween.h"
#include "platform/motion/TweenRunner.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Kiln {

void ModelShowView::Awake() {
    // A repeated Awake must not add the click handler twice.
    if (mListening) return;
    if (mMainBtn) mMainBtn->onClick().Add(this, &ModelShowView::OnClick);
    mListening = true;
}

void ModelShowView::OnDestroy() {
    StopTurn();
    if (!mListening) return;
    if (mMainBtn) mMainBtn->onClick().Remove(this, &ModelShowView::OnClick);
    mListening = false;
}

void ModelShowView::SetData(const std::string& templatePath, int index) {
    ClearData();
    mIndex = index;
    if (!mModelRotateContainer) return;
    mModel = Tallow::ObjectPool::Instance()->GetGO(templatePath, mModelRotateContainer, true);
    if (mModel) {
        // A pooled model may still carry the pose of its last use, so it is reset relative to the
        // container.
        Engine::Transform* t = mModel->transform();
        t->localPosition(glm::vec3(0.0f));
        t->localEulerAngles(glm::vec3(0.0f));
        t->localScale(glm::vec3(1.0f));
        Tallow::Util::SetLayerRecursively(mModel, kShowLayer);
    }
    StopTurn();
    if (mIsRotate) {
        mYaw = mStartAngleY;
        mModelRotateContainer->localEulerAngles(glm::vec3(0.0f, mStartAngleY, 0.0f));
        StartTurn();
    }
    mIsSelected(false);
    mIsFinalSelected(false);
}

void ModelShowView::ClearData() {
    StopTurn();
    if (!mModel) return;
    // The layer is put back before Recycle, so the pool does not receive a model still on
    // kShowLayer.
    Tallow::Util::SetLayerRecursively(mModel, mModelLayer);
    Engine::GameObject* model = mModel;
    mModel = nullptr;
    Tallow::ObjectPool::Instance()->Recycle(model, true);
    model->transform()->localScale(glm::vec3(1.0f));
}

void ModelShowView::OnClick() { mOnSelected.Invoke(mIndex); }

void ModelShowView::mIsSelected(bool v) {
    mSelected = v;
    if (mSelectedEffect) mSelectedEffect->SetActive(v);
}

void ModelShowView::mIsFinalSelected(bool v) {
    mFinalSelected = v;
    if (mFinalSelectEffect) mFinalSelectEffect->SetActive(v);
    if (v) {
        if (mTurn) mTurn->Play();
        else if (mIsRotate && mModelRotateContainer) StartTurn();
        return;
    }
    // Not the final choice: back to the start of the turn, held there.
    if (mTurn) mTurn->Pause();
    if (mIsRotate && mModelRotateContainer) {
        mYaw = mStartAngleY;
        mModelRotateContainer->localEulerAngles(glm::vec3(0.0f, mStartAngleY, 0.0f));
        // A paused tween keeps its place: halted at 90 degrees it would resume from 90, so a new
        // one is built to begin at mStartAngleY.
        StopTurn();
        StartTurn();
        mTurn->Pause();
    }
}

float ModelShowView::TurnYaw() const { return mYaw; }

bool ModelShowView::IsTurning() const { return mTurn && mTurn->IsPlaying(); }

// With the default fields the yaw runs from 0 to 360 in 5 seconds, 72 degrees a second, and reads
// 90 after 1.25 seconds.
void ModelShowView::StartTurn() {
    Engine::Transform* container = mModelRotateContainer;
    // Every loop starts where the last ended: a whole turn ends where it
    // began, so restarting from the start angle is seamless.
    mTurn = Engine::Tweens::FromTo(mStartAngleY, mEndAngleY, mRotateTime, [this, container](const float& yaw) {
        mYaw = yaw;
        container->localEulerAngles(glm::vec3(0.0f, yaw, 0.0f));
    });
    if (!mTurn) return;
    mTurn->SetEase(Engine::Ease::Linear).SetLoops(-1).SetTarget(container);
    // The callback captures this, so the tween needs a way to learn that the view is gone; the
    // weak pointer expires with mAlive.
    mTurn->SetAlive([alive = std::weak_ptr<bool>(mAlive)] { return !alive.expired(); });
}

void ModelShowView::StopTurn() {
    if (mTurn) mTurn->Kill();
    mTurn.reset();
}

} // namespace Kiln
