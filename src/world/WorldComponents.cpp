/*
 * Makes the world's components known by name, ties their authored fields to members, and hooks the
 * stair's animation events to its methods. Register has two halves: the component registrations
 * run on every call, while the event entry points run only if they are not there yet. Only
 * authored fields are listed; state that a component sets while running, such as a coin's stage or
 * its factory, is left out. StarProgress and the reward buttons are not registered here but in
 * WidgetsComponents.
 */
#include "world/WorldComponents.h"

#include "platform/motion/AnimationEvents.h"
#include "framework/ui/KyButton.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "widgets/buff/StarProgress.h"
#include "widgets/reward/FreeBtn.h"
#include "world/panels/FactoryUnlockUI.h"
#include "world/panels/FloorUI.h"
#include "world/coin/FloorCoin.h"
#include "world/factory/Factory.h"
#include "world/floor/CheckPoint.h"
#include "world/floor/Floor.h"
#include "world/floor/PaintSlot.h"
#include "world/floor/Stair.h"
#include "world/fx/FxCoinProxy.h"
#include "world/fx/FxEarnProxy.h"
#include "world/fx/RotateProxy.h"
#include "world/fx/Txt3DModule.h"
#include "world/product/Product.h"

#include "platform/motion/Animator.h"
#include "platform/motion/SplineFollower.h"
#include "platform/motion/SplinePath.h"
#include "platform/particles/ParticleEffect.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Image.h"

using Engine::ComponentRegistry;

void WorldComponents::Register() {
    // The field string and the member are matched only by this line, so a renamed member keeps its
    // authored name until the string is changed as well. mPrestigeSprites is the one field here
    // with the Resource hint.
    ComponentRegistry::Register<FloorUI>("FloorUI")
        .Field("mTxtLevel", &FloorUI::mTxtLevel)
        .Field("mTxtSpeed", &FloorUI::mTxtSpeed)
        .Field("mBtnUpgrade", &FloorUI::mBtnUpgrade)
        .Field("mBtnReset", &FloorUI::mBtnReset)
        .Field("mStarProgress", &FloorUI::mStarProgress)
        .Field("mUpgradeEffect", &FloorUI::mUpgradeEffect)
        .Field("mImgPrestige", &FloorUI::mImgPrestige)
        .Field("mPrestigeSprites", &FloorUI::mPrestigeSprites, Engine::FieldHint::Resource)
        .Field("mImgMax", &FloorUI::mImgMax);
    // The strings have to stay spelled as the templates spell them, mTxtDiamonCost included.
    ComponentRegistry::Register<FactoryUnlockUI>("FactoryUnlockUI")
        .Field("mUnlockFloorGO", &FactoryUnlockUI::mUnlockFloorGO)
        .Field("mTxtUnlockFloorCost", &FactoryUnlockUI::mTxtUnlockFloorCost)
        .Field("mBtnUnlockFloor", &FactoryUnlockUI::mBtnUnlockFloor)
        .Field("mUpgradeGO", &FactoryUnlockUI::mUpgradeGO)
        .Field("mTxtUpgradeFactoryCost", &FactoryUnlockUI::mTxtUpgradeFactoryCost)
        .Field("mBtnUpgradeFactory", &FactoryUnlockUI::mBtnUpgradeFactory)
        .Field("mSkipGo", &FactoryUnlockUI::mSkipGo)
        .Field("mTxtTimeLeft", &FactoryUnlockUI::mTxtTimeLeft)
        .Field("mBtnSkipByAD", &FactoryUnlockUI::mBtnSkipByAD)
        .Field("mBtnSkipByDiamond", &FactoryUnlockUI::mBtnSkipByDiamond)
        .Field("mTxtDiamonCost", &FactoryUnlockUI::mTxtDiamonCost);
    // FloorCoin depends on several of these: it heads for mPipeFinalPos, follows mDropSpline when
    // the car is away, and takes mLastCarPos as the slot where a coin does not wait. Without
    // mPipeFinalPos a coin is recycled as soon as it enters the pipe, and without mDropSpline as
    // soon as it reaches the end with the car away.
    ComponentRegistry::Register<Factory>("Factory")
        .Field("mFactoryUnlockUIRoot", &Factory::mFactoryUnlockUIRoot)
        .Field("mAllFloors", &Factory::mAllFloors)
        .Field("mRoof", &Factory::mRoof)
        .Field("mBackGroundTex", &Factory::mBackGroundTex, Engine::FieldHint::Resource)
        .Field("mPalette", &Factory::mPalette, Engine::FieldHint::Colour)
        .Field("mFloorSpacing", &Factory::mFloorSpacing)
        .Field("mFloorAngle", &Factory::mFloorAngle)
        .Field("mPipeFinalPos", &Factory::mPipeFinalPos)
        .Field("mCarModel", &Factory::mCarModel)
        .Field("mDropSpline", &Factory::mDropSpline)
        .Field("mCarPos", &Factory::mCarPos)
        .Field("mLastCarPos", &Factory::mLastCarPos);
    // mCoinSpline is the path a coin is thrown along; a floor that leaves it unset sends its coins
    // straight to the pipe stage.
    ComponentRegistry::Register<Floor>("Floor")
        .Field("mFlashVFX", &Floor::mFlashVFX)
        .Field("mFloorUIRoot", &Floor::mFloorUIRoot)
        .Field("mSplines", &Floor::mSplines)
        .Field("mSplines2", &Floor::mSplines2)
        .Field("mAllProducts", &Floor::mAllProducts)
        .Field("mFloorItem", &Floor::mFloorItem)
        .Field("mCoinBornPos", &Floor::mCoinBornPos)
        .Field("mCoinSpline", &Floor::mCoinSpline)
        .Field("mStair", &Floor::mStair);
    // The stair is also the target of the animation events registered at the end.
    ComponentRegistry::Register<Stair>("Stair")
        .Field("mStairAni", &Stair::mStairAni)
        .Field("mDefaultSpeed", &Stair::mDefaultSpeed);
    ComponentRegistry::Register<PaintSlot>("PaintSlot").Field("slot", &PaintSlot::slot);
    ComponentRegistry::Register<CheckPoint>("CheckPoint").Field("mAnim", &CheckPoint::mAnim);
    ComponentRegistry::Register<Product>("Product")
        .Field("mModel", &Product::mModel)
        .Field("mSmokeVFX", &Product::mSmokeVFX)
        .Field("mSplineFollower", &Product::mSplineFollower);
    // mRigidbody and mSplineFollower may be left unset, since FloorCoin::Awake then looks for them
    // on its own object. mSplineSpeed serves the throw, and a tenth of it the drop; mRigidSpeed
    // serves the straight moves to the pipe's end and into the car.
    ComponentRegistry::Register<FloorCoin>("FloorCoin")
        .Field("mRigidbody", &FloorCoin::mRigidbody)
        .Field("mSplineFollower", &FloorCoin::mSplineFollower)
        .Field("mSplineSpeed", &FloorCoin::mSplineSpeed)
        .Field("mRigidSpeed", &FloorCoin::mRigidSpeed);
    ComponentRegistry::Register<FxEarnProxy>("FxEarnProxy")
        .Field("mPreStr", &FxEarnProxy::mPreStr)
        .Field("mImg", &FxEarnProxy::mImg)
        .Field("txtEarn", &FxEarnProxy::txtEarn);
    ComponentRegistry::Register<Txt3DModule>("Txt3DModule").Field("mPreStr", &Txt3DModule::mPreStr);
    ComponentRegistry::Register<FxCoinProxy>("FxCoinProxy")
        .Field("imgCoin", &FxCoinProxy::imgCoin)
        .Field("speed", &FxCoinProxy::speed);
    ComponentRegistry::Register<RotateProxy>("RotateProxy").Field("speed", &RotateProxy::speed);

    // Entry points add up rather than replace: register them once a process.
    if (Engine::AnimationEvents::IsRegistered("StairUp")) return;
    // StairUp stands for all five in the check above, so they have to be registered together and a
    // new entry point belongs below that check. Placed above it, it would be added again on each
    // further call.
    Engine::AnimationEvents::Register<Stair>("StairUp", &Stair::StairUp);
    Engine::AnimationEvents::Register<Stair>("HeroUp", &Stair::HeroUp);
    Engine::AnimationEvents::Register<Stair>("Highest", &Stair::Highest);
    Engine::AnimationEvents::Register<Stair>("StairDown", &Stair::StairDown);
    Engine::AnimationEvents::Register<Stair>("StairNoDown", &Stair::StairNoDown);
}
