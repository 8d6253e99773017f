/*
 * Runs one factory's scene object from SetData, which binds it to its data, to ClearData, which
 * undoes that and returns the object to the pool. Between the two, LogicUpdate ticks a countdown
 * and the floor views, while two routines work across frames: one drives the car, the other lifts
 * the earn texts. The car and the coins share the slot list and the two car flags, which CarMove
 * changes as it goes. Earn texts are pooled objects outside the factory's hierarchy, tracked in
 * one list from which they take themselves through HideEarn, so loops over that list must expect
 * it to shrink.
 */
#include "world/factory/Factory.h"
#include "world/panels/FactoryUnlockUI.h"

#include "data/DataMgr.h"
#include "economy/factory/FactoryDataMgr.h"
#include "economy/factory/FactoryInfo.h"
#include "economy/floor/FloorInfo.h"
#include "framework/pool/ObjectPool.h"
#include "framework/reactive/CountDown.h"
#include "framework/render/ProjectorShadow.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "refdata/tables/RefFactory.h"
#include "refdata/tables/RefFloor.h"
#include "world/coin/FloorCoin.h"
#include "world/floor/Floor.h"
#include "world/fx/EarnTextMath.h"
#include "world/fx/FxEarnProxy.h"
#include "world/fx/IFlyTxtChild.h"
#include "world/fx/Txt3DModule.h"
#include "world/view/WorldCamera.h"
#include "world/view/WorldHooks.h"
#include "world/view/GameViewMgr.h"
#include "platform/render/Pictures.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace {

// A point on the unit sphere from two draws: the height, then the angle.
glm::vec3 OnUnitSphere() {
    // Drawing the height evenly, not a second angle, spreads the points evenly over the sphere
    // instead of crowding them at the poles.
    const float z = Engine::Random::Range(-1.0f, 1.0f);
    const float a = Engine::Random::Range(0.0f, glm::two_pi<float>());
    // The radius of the circle at height z: z = 0.6 gives 0.8. The max keeps a rounding error near
    // the poles from reaching sqrt as a negative number.
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

// The same two draws, for a point nobody needs.
void SkipUnitSphere() {
    // The number and order of draws must match OnUnitSphere; change the two together.
    Engine::Random::Range(-1.0f, 1.0f);
    Engine::Random::Range(0.0f, glm::two_pi<float>());
}

} // namespace

// Defined here because the header only forward declares CountDown, and destroying the unique_ptr
// needs the complete type.
Factory::Factory() = default;
Factory::~Factory() = default;

// Order matters: the info is stored first because the floor views and the camera range read it,
// and the roof comes after the slots are laid out because it is placed from their positions.
void Factory::SetData(Kiln::FactoryInfo* factoryInfo) {
    mFacInfo = factoryInfo;
    mCarPosDic.clear();
    mIsCarLeave = false;
    mIsClearCoin = false;
    // Taken while the car stands at rest; ResetCar later puts it back to this x.
    if (mCarModel) mInitCarPosX = mCarModel->localPosition().x;
    CreateCarPosDic();
    CreateFloorViews();
    gameObject()->SetActive(true);
    if (mAllFloors) {
        // The first slot keeps its own position and each later one is set from the one before, so
        // the walk must go upwards. With a spacing of 20 and the first slot at x = 5, the next
        // stand at 25 and 45.
        for (int i = 0; i < mAllFloors->childCount(); ++i) {
            Engine::Transform* slot = mAllFloors->GetChild(i);
            slot->localEulerAngles(mFloorAngle);
            if (i >= 1)
                slot->localPosition(mAllFloors->GetChild(i - 1)->localPosition() + glm::vec3(mFloorSpacing, 0.0f, 0.0f));
        }
    }
    RefreshCameraRange();
    PlaceRoof();
    FactoryUnlockUI::Attach(this);
    const int id = factoryInfo->mRefFactoryID();
    WorldHooks& hooks = WorldHooks::Bound();
    // An unlocked factory closes the new-world window; a locked one opens it with its unlock cost.
    // Each hook may be unset.
    if (factoryInfo->mIsUnlock()) {
        if (hooks.CloseNewWorldWindow) hooks.CloseNewWorldWindow();
    } else if (hooks.OpenNewWorldWindow && Kiln::FactoryDataMgr::HasInstance()) {
        hooks.OpenNewWorldWindow(Kiln::FactoryDataMgr::Instance()->UnlockCost(id));
    }
    WorldCamera::SetBackGround(mBackGroundTex);
    // The factory on show is what casts the soft shadow: its products and car.
    if (Tallow::ProjectorShadow::HasInstance()) Tallow::ProjectorShadow::Instance()->mRenderTarget = transform();
    // The callback captures this, so ClearData drops the countdown before the object goes back to
    // the pool.
    mCountDown = std::make_unique<Tallow::CountDown>(0.5f, [this] { FixedLogicUpdate(); }, "Factory");
}

// Only the right-hand limit grows with the floors: with the fallback values, a spacing of 20 and
// three unlocked floors it is -23 + 60 = 37. Call it again whenever the unlocked count changes.
void Factory::RefreshCameraRange() {
    if (!mFacInfo) return;
    const GameViewMgr* mgr = GameViewMgr::HasInstance() ? GameViewMgr::Instance() : nullptr;
    const float minX = mgr ? mgr->mCameraMinPosX : -43.0f;
    const float initMax = mgr ? mgr->mCameraInitMaxPosX : -23.0f;
    WorldCamera::SetMoveRangeX(minX, initMax + mFloorSpacing * static_cast<float>(mFacInfo->mUnlockedFloorNum()));
}

// Treats the number of views as the number of the highest floor, so it relies on floors being
// numbered from 1 without gaps.
void Factory::PlaceRoof() {
    if (!mRoof) return;
    const int top = static_cast<int>(mFloorViews.size());
    mRoof->gameObject()->SetActive(top > 0);
    if (top == 0) return;
    const Engine::Transform* below = floorParent(top);
    const Engine::Transform* above = floorParent(top + 1);
    if (!below) return;
    // The roof sits on the slot after the top floor. If there is none, the last step between slots
    // is repeated: slots at x = 20 and 40 put it at 60. A single floor with no slot after it gets
    // the roof at its own position.
    glm::vec3 at = above ? above->position() : below->position();
    if (!above && top > 1) at += below->position() - floorParent(top - 1)->position();
    mRoof->position(at);
}

// The info is dropped first, so a ShowEarn call made during the teardown returns early. Recycling
// the object comes last, after everything that still uses it.
void Factory::ClearData() {
    Engine::Log::Info("BaseFactory ClearData FactoryID {0} ", mFacInfo ? mFacInfo->mRefFactoryID() : 0);
    mFacInfo = nullptr;
    ClearFloors();
    ResetCar();
    // Walks a copy because a text's ClearData may call HideEarn, which erases from the real list
    // and would invalidate the loop.
    const std::vector<IFlyTxtChild*> texts = mEarnProxyList;
    for (IFlyTxtChild* text : texts) text->ClearData();
    mEarnProxyList.clear();
    if (mRiseRoutine.IsRunning()) StopRoutine(mRiseRoutine);
    mRiseRoutine = {};
    mCountDown.reset();
    // Another factory may have made itself the shadow's target since, and that one must stay.
    if (Tallow::ProjectorShadow::HasInstance() && Tallow::ProjectorShadow::Instance()->mRenderTarget == transform())
        Tallow::ProjectorShadow::Instance()->mRenderTarget = nullptr;
    Tallow::ObjectPool::Instance()->Recycle(gameObject(), true);
}

void Factory::LogicUpdate() {
    if (mCountDown) mCountDown->Tick();
    // The test reads i before lowering it, so the unsigned index stops at zero without wrapping.
    for (size_t i = mFloorViews.size(); i-- > 0;) mFloorViews[i]->LogicUpdate();
}

void Factory::FixedLogicUpdate() {
    // The unlock panel's countdown texts refresh here once it exists.
}

// Answers null for a floor that has no view; the callers take that as nothing to do.
Floor* Factory::GetFloorByID(int floorID) const {
    for (Floor* f : mFloorViews)
        if (f->mFloorInfo && f->mFloorInfo->mRefFloorID() == floorID) return f;
    return nullptr;
}

// Does nothing while views exist, so a rebuild has to call ClearFloors first. The walk stops at
// the first floor that is not unlocked, and floors after it get no view.
void Factory::CreateFloorViews() {
    if (!mFloorViews.empty() || !mFacInfo) return;
    for (auto& [id, info] : mFacInfo->mFloorDic) {
        if (info->mState != Kiln::FloorState::Unlock) break;
        Engine::Log::Info("CreateLayoutView FloorID {0}", id);
        Floor* floor = GenFloorView(info.get());
        if (!floor) continue;
        floor->PlayFlashVFX();
        mFloorViews.push_back(floor);
    }
}

// The caller must add the result to mFloorViews. Null means there was no slot, no pooled object or
// no Floor component; in the last case the object goes straight back to the pool.
Floor* Factory::GenFloorView(Kiln::FloorInfo* floorInfo) {
    Engine::Transform* slot = floorParent(floorInfo->mRefFloor->FloorNum);
    if (!slot) {
        Engine::Log::Warning("Factory: no floor slot {0}", floorInfo->mRefFloor->FloorNum);
        return nullptr;
    }
    const std::string path = Kiln::DataMgr::Instance()->ProjectResPath("land/" + floorInfo->mRefFloor->Template);
    Engine::GameObject* go = Tallow::ObjectPool::Instance()->GetGO(path, slot, true);
    if (!go) return nullptr;
    Floor* floor = go->GetComponent<Floor>();
    if (!floor) {
        Tallow::ObjectPool::Instance()->Recycle(go, true);
        return nullptr;
    }
    floor->SetData(this, floorInfo);
    return floor;
}

// Each floor recycles its own object in ClearData, so the pointers must not be used afterwards and
// the list is emptied at once.
void Factory::ClearFloors() {
    for (size_t i = mFloorViews.size(); i-- > 0;) mFloorViews[i]->ClearData();
    mFloorViews.clear();
}

// Also serves a floor that had no view yet. The new view goes to the end of the list, so list
// order need not follow floor numbers. The floor's state is not checked here.
void Factory::OnReloadFloor(int floorID) {
    if (!mFacInfo) return;
    if (Floor* old = GetFloorByID(floorID)) {
        old->ClearData();
        mFloorViews.erase(std::find(mFloorViews.begin(), mFloorViews.end(), old));
    }
    if (Kiln::FloorInfo* info = mFacInfo->FloorInfoOfID(floorID)) {
        if (Floor* floor = GenFloorView(info)) {
            floor->PlayFlashVFX();
            mFloorViews.push_back(floor);
        }
    }
    RefreshCameraRange();
    PlaceRoof();
}

void Factory::OnReloadFloors() {
    ClearFloors();
    CreateFloorViews();
}

void Factory::OnUpgradeFloor(int floorID) {
    if (Floor* floor = GetFloorByID(floorID)) floor->SetLevelShow();
}

void Factory::AddProduct(int floorID, int productID) {
    if (Floor* floor = GetFloorByID(floorID)) floor->AddProduct(productID);
}

// Slots are found by name, not by child index: floor 3 belongs under the child called "3".
Engine::Transform* Factory::floorParent(int floorNum) const {
    if (!mAllFloors) return nullptr;
    Engine::GameObject* slot = mAllFloors->gameObject()->FindChild(std::to_string(floorNum));
    return slot ? slot->transform() : nullptr;
}

// Marks every slot free again; this is the only way a taken slot is released.
void Factory::CreateCarPosDic() {
    mCarPosDic.clear();
    if (!mCarPos) return;
    for (int i = 0; i < mCarPos->childCount(); ++i) mCarPosDic.emplace_back(mCarPos->GetChild(i), false);
}

// Hands out the first free slot and marks it taken. Once all are taken the last one is given
// again, so with three slots the calls answer first, second, third, third. Null comes back only
// when the list is empty.
Engine::Transform* Factory::GetCarPos() {
    for (auto& [slot, taken] : mCarPosDic) {
        if (!taken) {
            taken = true;
            return slot;
        }
    }
    return mCarPosDic.empty() ? nullptr : mCarPosDic.back().first;
}

// The flag goes up before the routine starts and comes down at its end, so collecting again during
// a trip does not start a second one.
void Factory::OnCollect() {
    if (mIsCarLeave || !mCarModel) return;
    mIsCarLeave = true;
    mCarRoutine = StartRoutine(CarMove());
}

// One round trip of about three seconds: a leg out, a pause as long as a leg, a leg back. ResetCar
// can stop it at any wait and then restores what the end of the trip would have.
Engine::Routine Factory::CarMove() {
    const glm::vec3 start = mCarModel->localPosition();
    const float initX = start.x;
    const float awayX = initX - kCarDriveUnits;
    // Places the car by elapsed time, not by adding steps, so it ends exactly on toX whatever the
    // frame rate. Half a second into the way out, f is 0.5 and the car is 6 units from its start.
    // Only x is driven; y and z are read afresh.
    auto drive = [this](float fromX, float toX, float t) {
        const glm::vec3 p = mCarModel->localPosition();
        const float f = std::clamp(t / kCarLegSecs, 0.0f, 1.0f);
        mCarModel->localPosition(glm::vec3(fromX + (toX - fromX) * f, p.y, p.z));
        return f >= 1.0f;
    };
    float t = Engine::Time::deltaTime();
    while (!drive(initX, awayX, t)) {
        co_await Engine::NextFrame{};
        t += Engine::Time::deltaTime();
    }
    // The flag is raised before the coins are told. OnCarCleared runs inside a loop over the
    // floor's coin list, so it must not add or remove coins there.
    mIsClearCoin = true;
    for (Floor* floor : mFloorViews)
        for (FloorCoin* coin : floor->mCoinList) coin->OnCarCleared();
    CreateCarPosDic();
    co_await Engine::WaitSeconds{kCarLegSecs};
    mIsClearCoin = false;
    t = 0.0f;
    while (!drive(awayX, initX, t)) {
        co_await Engine::NextFrame{};
        t += Engine::Time::deltaTime();
    }
    mIsCarLeave = false;
}

// Leaves the slot list empty, so GetCarPos answers null until SetData fills it again.
void Factory::ResetCar() {
    if (mCarRoutine.IsRunning()) StopRoutine(mCarRoutine);
    mCarRoutine = {};
    mIsCarLeave = false;
    mIsClearCoin = false;
    if (mCarModel) {
        const glm::vec3 p = mCarModel->localPosition();
        mCarModel->localPosition(glm::vec3(mInitCarPosX, p.y, p.z));
    }
    mCarPosDic.clear();
}

void Factory::OnCoinOptChange() {
    // The floor panels' upgrade buttons refresh here once they exist.
}

void Factory::ShowEarn(int floorID, double gain, glm::vec3 pos) {
    if (GetFloorByID(floorID)) ShowEarn(pos, gain);
}

void Factory::ShowEarn(glm::vec3 target, double gain) {
    Kiln::DataMgr* data = Kiln::DataMgr::Instance();
    if (!data->mIsShowFlyTxt || !mFacInfo) return;
    if (!Engine::Pictures::Seen()) {
        // A text nobody can see is not raised at all; its spot's draws are
        // still taken, so the game's random sequence, which the products'
        // path choices follow, is the same whether anybody watches or not.
        SkipUnitSphere();
        return;
    }
    // Makes room for one: with 64 texts up, one goes and the new one brings the count back to 64.
    // New texts join at the back, so the front is the oldest.
    while (mEarnProxyList.size() >= kMaxEarnTexts) {
        IFlyTxtChild* oldest = mEarnProxyList.front();
        oldest->ClearData();
        // A text reports its removal through HideEarn; one that did not is dropped here.
        if (!mEarnProxyList.empty() && mEarnProxyList.front() == oldest) mEarnProxyList.erase(mEarnProxyList.begin());
    }
    const bool use3D = data->mUse3DFlyTxt;
    // A reference, so the path built below is kept in the member for later texts of the same kind.
    std::string& path = use3D ? mFly3DTxtPath : mFlyTxtPath;
    if (path.empty()) path = data->ProjectResPath(use3D ? "Particle/CoinFly3DTxt" : "Particle/CoinFlyTxt");
    Engine::GameObject* go = Tallow::ObjectPool::Instance()->GetGO(path, nullptr, false);
    if (!go) return;
    Engine::Transform* t = go->transform();
    const glm::vec3 spot = target + data->FlyEarnTxtOffset + OnUnitSphere() * data->FlyEarnTxtRandom;
    // Stacked clear of the rising texts, sized by the factory's height and
    // turned to the camera.
    mTextSpots.clear();
    for (const IFlyTxtChild* text : mEarnProxyList) mTextSpots.push_back(text->TextPosition());
    t->position(EarnTextMath::Stagger(spot, mTextSpots));
    // One unlocked floor gives the base scale alone; five add four times the per-level value.
    const float scale =
        data->FlyTxtBaseScale + data->FlyTxtMultiByLevel * static_cast<float>(mFacInfo->mUnlockedFloorNum() - 1);
    t->localScale(glm::vec3(scale));
    WorldCamera::LookCamera(t);
    IFlyTxtChild* child = nullptr;
    // A 3D text must bring its Txt3DModule in its template, while a flat one gets an FxEarnProxy
    // added if it lacks one.
    if (use3D) {
        if (Txt3DModule* txt = go->GetComponentInChildren<Txt3DModule>(true)) {
            txt->SetData(gain, this);
            child = txt;
        }
    } else {
        FxEarnProxy* proxy = go->GetComponent<FxEarnProxy>();
        if (!proxy) proxy = go->AddComponent<FxEarnProxy>();
        proxy->SetData(gain, this);
        child = proxy;
    }
    if (!child) {
        Tallow::ObjectPool::Instance()->Recycle(go, true);
        return;
    }
    // Hold reaches only the texts already listed, so a new one has to take over the factory's
    // present state here.
    child->Hold(gameObject()->heldInHierarchy());
    // Listed once at most, because HideEarn erases a single entry.
    if (std::find(mEarnProxyList.begin(), mEarnProxyList.end(), child) == mEarnProxyList.end())
        mEarnProxyList.push_back(child);
    // The routine ends when the list runs empty, so the next text has to start it again.
    if (!mRiseRoutine.IsRunning()) mRiseRoutine = StartRoutine(RiseTexts());
}

Engine::Routine Factory::RiseTexts() {
    // One routine for all the texts: one of each would cost the scheduler a
    // resume of its own, every frame. The texts are held with the factory.
    while (!mEarnProxyList.empty()) {
        co_await Engine::NextFrame{};
        const int64_t frame = Engine::Time::frameCount();
        for (size_t i = 0; i < mEarnProxyList.size();) {
            IFlyTxtChild* text = mEarnProxyList[i];
            if (text->StepRise(frame)) {
                // Its end takes it off the list (HideEarn).
                text->ClearData();
                // If the text took itself off, the next one has moved into place i and must be
                // stepped without advancing. If it is still there, the index moves on so the loop
                // can end.
                if (i < mEarnProxyList.size() && mEarnProxyList[i] == text) ++i;
            } else {
                ++i;
            }
        }
    }
}

void Factory::Hold(bool held) {
    gameObject()->SetHeld(held);
    for (IFlyTxtChild* text : mEarnProxyList) text->Hold(held);
}

// A text that is no longer listed is ignored, so reporting twice does nothing.
void Factory::HideEarn(IFlyTxtChild* child) {
    auto it = std::find(mEarnProxyList.begin(), mEarnProxyList.end(), child);
    if (it != mEarnProxyList.end()) mEarnProxyList.erase(it);
}
