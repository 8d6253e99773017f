/*
 * Runs the wheel on screen: a press asks for an advert, its callback calls Spin, a tween feeds
 * angles to SetWheelAngle, and OnTurnEnd has SpinMgr pay before the icons fly. The prize is fixed
 * when the turn starts; the animation only brings its segment to the pointer. ShownSegments gives
 * one count to layout, check and draw, which keeps the stop angle in line with the picture.
 * mWheelAngle carries over from one turn to the next.
 */
#include "meta/shop/SpinWindow.h"

#include "data/DataMgr.h"
#include "economy/coin/CurrencyType.h"
#include "framework/core/RewardType.h"
#include "framework/events/game/LGCoinFly.h"
#include "framework/ui/KyButton.h"
#include "meta/messages/CoinWindow.h"
#include "meta/shop/SpinMath.h"
#include "meta/shop/SpinMgr.h"
#include "platform/motion/Tween.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "refdata/tables/shop/RefSpin.h"

#include <algorithm>
#include <cmath>

namespace Kiln {

namespace {

SpinMgr* Wheel() { return SpinMgr::IsEnabled && SpinMgr::HasInstance() ? SpinMgr::Instance() : nullptr; }

} // namespace

void SpinWindow::InitCtrl() {
    btnClose = FindCtrl<Tallow::KyButton>("Root/BG/btnClose");
    btnSpin = FindCtrl<Tallow::KyButton>("Root/BG/btnHire");
    spinParent = gameObject()->Find("Root/BG/spinBg");
    if (!spinParent) {
        Engine::Log::Error("window SpinWindow: no wheel at \"Root/BG/spinBg\"");
        // With no views, ShownSegments is 0 and no turn can start.
        return;
    }
    viewList.clear();
    for (int i = 0; i < spinParent->childCount(); ++i) viewList.emplace_back(spinParent->GetChild(i));
}

void SpinWindow::InitMsg() {
    if (btnSpin) btnSpin->onClick().Add(this, &SpinWindow::OnSpinClick);
    if (btnClose) btnClose->onClick().Add(this, &SpinWindow::OnCloseClick);
}

void SpinWindow::ClearMsg() {
    if (btnSpin) btnSpin->onClick().Remove(this, &SpinWindow::OnSpinClick);
    if (btnClose) btnClose->onClick().Remove(this, &SpinWindow::OnCloseClick);
}

void SpinWindow::OnDestroy() {
    *mAlive = false;
    BaseWindowWrapper::OnDestroy();
}

int SpinWindow::ShownSegments() const {
    const SpinMgr* wheel = Wheel();
    if (!wheel) return 0;
    return static_cast<int>(std::min(wheel->infoList.size(), viewList.size()));
}

void SpinWindow::OnPreOpen() {
    const SpinMgr* wheel = Wheel();
    const int n = ShownSegments();
    // wheel is dereferenced only for i below n, and n is 0 when wheel is null.
    for (size_t i = 0; i < viewList.size(); ++i) {
        if (static_cast<int>(i) < n)
            viewList[i].SetData(&wheel->infoList[i], SpinMath::SegmentAngle(static_cast<int>(i), n));
        else viewList[i].Hide();
    }
    SetWheelAngle(mWheelAngle);
}

bool SpinWindow::IsTurning() const { return spinTweener && spinTweener->IsActive(); }

void SpinWindow::OnSpinClick() {
    SpinMgr* wheel = Wheel();
    // Nothing to draw, or a turn under way: no advert either.
    if (IsTurning() || !wheel || !wheel->CanSpin(ShownSegments())) return;
    // The advert may outlast the window, so the callback holds a weak reference and does not touch
    // this once the window object is gone.
    std::weak_ptr<bool> alive = mAlive;
    DataMgr::Instance()->ShowRewardAD(CommonAdType::CommonAD_Spin, [this, alive] {
        if (alive.lock()) Spin();
    });
}

bool SpinWindow::Spin() {
    SpinMgr* wheel = Wheel();
    // Tested again, since things may have changed after the press; StartSpin makes the CanSpin
    // test itself.
    if (IsTurning() || !wheel) return false;
    auto turn = wheel->StartSpin(ShownSegments(), mWheelAngle);
    if (!turn) return false;
    const float from = mWheelAngle;
    std::weak_ptr<bool> alive = mAlive;
    // The end is left unwrapped so that the full turns show: with 8 segments, going from 90 to
    // segment 1 (stop 45) is a turn of 315 + 1080 = 1395, ending at 1485.
    spinTweener = Engine::Tweens::FromTo(from, from + turn->turnDegrees, kTurnSecs, [this](const float& a) {
        SetWheelAngle(a);
    });
    // The tween's callbacks hold a raw this; the test turns false after OnDestroy or once the
    // object is gone.
    spinTweener->SetAlive([alive] { return !alive.expired() && *alive.lock(); });
    spinTweener->OnComplete([this] { OnTurnEnd(); });
    return true;
}

void SpinWindow::OnTurnEnd() {
    spinTweener.reset();
    // Takes the full turns off, 1485 back to 45, so the angle does not grow from turn to turn.
    SetWheelAngle(SpinMath::Normalize(mWheelAngle));
    SpinMgr* wheel = Wheel();
    // The prize is paid here, ahead of the return below, so a missing currency bar costs only the
    // icon flight.
    const SpinInfo* prize = wheel ? wheel->FinishSpin() : nullptr;
    CoinWindow* bar = CoinWindow::Instance();
    if (!prize || !bar || !spinParent) return;
    const bool diamonds = prize->refSpin->RewardType == Tallow::RewardType::Diamond;
    // A large authored prize would put hundreds of icons in the air.
    const int count = diamonds ? std::clamp(static_cast<int>(prize->GetRewardValue()), 1, kMaxDiamondFly) : kCashFly;
    bar->FlyFromInterface(diamonds ? CurrencyType::Diamond : CurrencyType::Cash, spinParent->transform()->position(),
                          Tallow::LGCoinFly::kDefaultRadius * CoinWindow::kUnitsPerSceneUnit, count);
}

void SpinWindow::OnCloseClick() {
    // Closing is refused during a turn, which leaves OnTurnEnd to finish it and pay.
    if (IsTurning()) return;
    CloseWindow();
}

void SpinWindow::SetWheelAngle(float degrees) {
    mWheelAngle = degrees;
    if (spinParent) spinParent->transform()->localEulerAngles(glm::vec3(0.0f, 0.0f, degrees));
    for (const SpinView& v : viewList)
        if (v.spinInfo) v.Place(degrees, kRimRadius);
}

// Reads the placed positions, not mWheelAngle, so it reports what is on screen; at equal height
// the earlier view wins.
int SpinWindow::IndexAtPointer() const {
    // The pointer is straight above the hub.
    int best = -1;
    float bestY = -1e9f;
    for (const SpinView& v : viewList) {
        if (!v.spinInfo) continue;
        const auto* rt = v.ItemGO->GetComponent<Engine::RectTransform>();
        if (!rt) continue;
        const glm::vec2 p = rt->anchoredPosition();
        if (p.y > bestY) {
            bestY = p.y;
            best = v.spinInfo->refSpin->Index;
        }
    }
    return best;
}

} // namespace Kiln
