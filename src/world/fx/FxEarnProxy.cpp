#include "world/fx/FxEarnProxy.h"

#include "data/DataMgr.h"
#include "framework/pool/ObjectPool.h"
#include "framework/util/FrameworkUtil.h"
#include "framework/util/Util.h"
#include "platform/Time.h"
#include "platform/render/TextMesh.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "world/fx/IFlyTxtParent.h"
#include "platform/render/Pictures.h"

void FxEarnProxy::Awake() {
    if (!txtEarn) txtEarn = gameObject()->GetComponentInChildren<Engine::TextMesh>(true);
    if (txtEarn) mBaseAlpha = txtEarn->color.a;
}

void FxEarnProxy::SetData(double gain, IFlyTxtParent* clearAction) {
    SetData(gain, clearAction, FxEarnType::Default, Kiln::DataMgr::Instance()->mShowDecimal);
}

void FxEarnProxy::SetData(double gain, IFlyTxtParent* clearAction, FxEarnType fxEarnType, bool showDecimal) {
    std::string prefix = mPreStr;
    Kiln::DataMgr* data = Kiln::DataMgr::Instance();
    switch (fxEarnType) {
    case FxEarnType::Default: break;
    case FxEarnType::Gold:
        if (mImg) {
            mImg->gameObject()->SetActive(true);
            mImg->sprite = data->Sprite_Coin;
        }
        break;
    case FxEarnType::Silver:
        if (mImg) {
            mImg->gameObject()->SetActive(true);
            mImg->sprite = data->Sprite_Silver;
        }
        break;
    case FxEarnType::Damage:
        if (mImg) mImg->gameObject()->SetActive(false);
        prefix = "-";
        break;
    case FxEarnType::HP:
        if (mImg) mImg->gameObject()->SetActive(false);
        prefix = "+";
        showDecimal = true;
        break;
    }
    mText = prefix;
    mText += std::string_view(FrameworkUtil::ShortStr(gain, showDecimal));
    if (txtEarn) {
        txtEarn->text = mText;
        txtEarn->color.a = mBaseAlpha;
    }
    OnClear = clearAction;
    gameObject()->SetActive(true);
    if (mRemoval.IsRunning()) StopRoutine(mRemoval);
    mRemoval = {};
    // An owner that steps many texts saves each its own routine; only a seen
    // text rises (one nobody sees only lives out its time, in a routine).
    mStepped = clearAction && clearAction->StepsRises() && Engine::Pictures::Seen();
    mAge = 0.0f;
    mRaisedFrame = Engine::Time::frameCount();
    if (!mStepped) mRemoval = StartRoutine(Rise());
}

float FxEarnProxy::RiseFrame(float age) {
    // Rises at a steady pace and fades out over its last half second.
    const float dt = Engine::Time::deltaTime();
    age += dt;
    Engine::Transform* tr = transform();
    tr->localPosition(tr->localPosition() + glm::vec3(0.0f, kRiseUnitsPerSec * dt, 0.0f));
    if (txtEarn) {
        const float left = kLifeSecs - age;
        txtEarn->color.a = mBaseAlpha * (left < 0.5f ? (left > 0.0f ? left / 0.5f : 0.0f) : 1.0f);
    }
    return age;
}

bool FxEarnProxy::StepRise(int64_t frame) {
    if (!mStepped || frame <= mRaisedFrame) return false;
    mAge = RiseFrame(mAge);
    return mAge >= kLifeSecs;
}

Engine::Routine FxEarnProxy::Rise() {
    float t = 0.0f;
    if (!Engine::Pictures::Seen()) {
        // Only its life counts when nobody sees it rise and fade: the
        // scheduler counts it without waking the text every frame.
        co_await Engine::WaitFrameTimeSum{&t, kLifeSecs};
        ClearData();
        co_return;
    }
    while (t < kLifeSecs) {
        co_await Engine::NextFrame{};
        t = RiseFrame(t);
    }
    ClearData();
}

void FxEarnProxy::ClearData() {
    // Stopped first, so a text removed early by its owner never reports twice.
    if (mRemoval.IsRunning()) StopRoutine(mRemoval);
    mRemoval = {};
    mStepped = false;
    Tallow::ObjectPool::Instance()->Recycle(gameObject(), true);
    if (IFlyTxtParent* parent = OnClear) {
        OnClear = nullptr;
        parent->HideEarn(this);
    }
}

glm::vec3 FxEarnProxy::TextPosition() const { return transform()->position(); }

void FxEarnProxy::Hold(bool held) { gameObject()->SetHeld(held); }
