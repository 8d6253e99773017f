/*
 * Runs the view of one floor: its paint and level look, its products, the products climbing the
 * stair and a stream of decorative coins. SetData builds it all and ClearData takes it down and
 * recycles the object. LogicUpdate steps the products and times the coins, while climbing products
 * are moved by a single routine that lives as long as there are climbers. A product's start is
 * chosen from those already present, and each addition relinks which product is in front of which
 * on its path and side.
 */
#include "world/floor/Floor.h"
#include "world/panels/FloorUI.h"

#include "data/DataMgr.h"
#include "economy/floor/FloorInfo.h"
#include "economy/floor/ProductInfo.h"
#include "framework/pool/ObjectPool.h"
#include "framework/send/Send.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/particles/ParticleEffect.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "refdata/tables/RefFloor.h"
#include "platform/render/MeshRenderer.h"
#include "world/coin/FloorCoin.h"
#include "world/factory/Factory.h"
#include "world/floor/PaintSlot.h"
#include "world/floor/PlacementMath.h"
#include "world/floor/Stair.h"
#include "world/product/Product.h"

#include <algorithm>

namespace {

// Products in these two states are placed by mCurSplinePos; the others are compared by
// mCurStairRank.
bool OnPath(const Product* p) {
    return p->mCurState == ProductState::InSpline || p->mCurState == ProductState::WaitStair;
}

} // namespace

// Levels up to 10 give 0, 11 to 20 give 1 and anything higher 2. SetLevelShow flashes at 11 and
// 21, the first level of each new step, so the bounds must change together.
int Floor::FloorItemIndex(int level) {
    if (level <= 10) return 0;
    if (level <= 20) return 1;
    return 2;
}

// The factory and info are stored first because the steps below read them. The level look is set
// before any product exists, so at this point it changes only the floor's items.
void Floor::SetData(Factory* fac, Kiln::FloorInfo* _floorInfo) {
    mFactory = fac;
    mFloorInfo = _floorInfo;
    mGenCoinTimer = 0.0f;
    mGenCoinTime = 0.2f;
    Paint();
    SetLevelShow();
    CreateProducts();
    if (mStair) mStair->SetData(fac);
    FloorUI::Attach(this);
    Tallow::Send::RegisterMsg(Tallow::SendType::SpeedBoostOpen, this, &Floor::SetBoost);
}

void Floor::Paint() {
    if (!mFactory || mFactory->mPalette.empty()) return;
    for (PaintSlot* paint : gameObject()->GetComponentsInChildren<PaintSlot>(true)) {
        // A slot number outside the palette is skipped and the mesh keeps the colour it has.
        if (paint->slot < 0 || paint->slot >= static_cast<int>(mFactory->mPalette.size())) continue;
        if (auto* mesh = paint->gameObject()->GetComponent<Engine::MeshRenderer>())
            mesh->color = mFactory->mPalette[static_cast<size_t>(paint->slot)];
    }
}

// The factory and floor info stay set until the products and coins are cleared, so their ClearData
// can still reach them through this floor.
void Floor::ClearData() {
    for (size_t i = mProducts.size(); i-- > 0;) mProducts[i]->ClearData();
    mProducts.clear();
    if (mClimbRoutine.IsRunning()) StopRoutine(mClimbRoutine);
    mClimbRoutine = {};
    mClimbers.clear();
    // Each coin takes itself off the list.
    while (!mCoinList.empty()) {
        FloorCoin* coin = mCoinList.back();
        const size_t before = mCoinList.size();
        coin->ClearData();
        // A coin that did not remove itself is dropped here; without this the loop would never
        // end.
        if (mCoinList.size() == before) mCoinList.pop_back();
    }
    Tallow::Send::UnregisterMsg(Tallow::SendType::SpeedBoostOpen, this, &Floor::SetBoost);
    mFactory = nullptr;
    mFloorInfo = nullptr;
    Tallow::ObjectPool::Instance()->Recycle(gameObject(), true);
}

// Covers an object destroyed without a ClearData, so that no message is sent to a dead floor.
void Floor::OnDestroy() { Tallow::Send::UnregisterMsg(Tallow::SendType::SpeedBoostOpen, this, &Floor::SetBoost); }

void Floor::LogicUpdate() {
    // One BeltSpeed is handed to all products of this pass and starts fresh each frame.
    Product::BeltSpeed belt;
    for (size_t i = mProducts.size(); i-- > 0;) mProducts[i]->LogicUpdate(belt);
    mGenCoinTimer += Engine::Time::deltaTime();
    if (mGenCoinTimer >= mGenCoinTime) {
        // Set to zero instead of carrying the rest over, so a long frame yields one coin at most,
        // not a burst. The next wait is drawn even if SpawnCoin then finds nothing to spawn.
        mGenCoinTimer = 0.0f;
        mGenCoinTime = Engine::Random::Range(0.1f, 1.0f);
        SpawnCoin();
    }
}

// Without a birth point the floor has no coins. A pooled object that lacks the component goes
// straight back.
void Floor::SpawnCoin() {
    if (!mCoinBornPos) return;
    if (mCoinPath.empty()) mCoinPath = Kiln::DataMgr::Instance()->ProjectResPath("Factory/Coin");
    Engine::GameObject* go =
        Tallow::ObjectPool::Instance()->GetGO(mCoinPath, mCoinBornPos, true);
    if (!go) return;
    FloorCoin* coin = go->GetComponent<FloorCoin>();
    if (!coin) {
        Tallow::ObjectPool::Instance()->Recycle(go, true);
        return;
    }
    coin->SetData(this);
    mCoinList.push_back(coin);
}

// A coin that is not listed is ignored, as happens when it is cleared before being added.
void Floor::RemoveCoin(FloorCoin* coin) {
    auto it = std::find(mCoinList.begin(), mCoinList.end(), coin);
    if (it != mCoinList.end()) mCoinList.erase(it);
}

// Starts the routine only when none is running, since StepClimbers ends once the list is empty.
void Floor::AddClimber(Product* product) {
    mClimbers.push_back(product);
    if (!mClimbRoutine.IsRunning()) mClimbRoutine = StartRoutine(StepClimbers());
}

// The entry becomes null and the next pass drops it; erasing would shift the entries under the
// running loop's indexes.
void Floor::RemoveClimber(Product* product) {
    // Taken out in place: the pass over the climbers may be under way.
    std::replace(mClimbers.begin(), mClimbers.end(), product, static_cast<Product*>(nullptr));
}

Engine::Routine Floor::StepClimbers() {
    // One routine for all of them: a routine per climbing product would cost
    // the scheduler a resume of its own for each, every frame.
    while (!mClimbers.empty()) {
        co_await Engine::NextFrame{};
        const int64_t frame = Engine::Time::frameCount();
        // All of a floor's products work for one factory, and nothing in the
        // pass changes its speed: asked once.
        bool asked = false;
        float speed = 1.0f;
        // Compacts the list while walking it: kept never passes i, so no unread entry is
        // overwritten. If B of A, B, C finishes, C moves to place 1 and the list is cut to two.
        // The size is read each round, so climbers added during the pass are reached too.
        size_t kept = 0;
        for (size_t i = 0; i < mClimbers.size(); ++i) {
            Product* product = mClimbers[i];
            if (!product) continue;
            // One that set off this frame has taken its step already.
            if (product->ClimbFrame() >= frame) {
                mClimbers[kept++] = product;
                continue;
            }
            if (!asked) {
                speed = Product::ResumedClimbSpeed(product->mProductInfo);
                asked = true;
            }
            // A true answer means the climb is over, and the product is left out of the kept ones.
            if (!product->StepClimb(speed)) mClimbers[kept++] = product;
        }
        mClimbers.resize(kept);
    }
}

void Floor::SetLevelShow() {
    if (!mFloorInfo) return;
    const int level = mFloorInfo->mLevel();
    for (Product* p : mProducts) p->UpdateModel(level);
    // Shows the one item for this level and hides the rest. If the list has no entry at that
    // index, all are hidden.
    const int shown = FloorItemIndex(level);
    for (size_t i = 0; i < mFloorItem.size(); ++i)
        if (mFloorItem[i]) mFloorItem[i]->SetActive(static_cast<int>(i) == shown);
    // This looks only at the current level, so the flash plays each time the method runs at 11 or
    // 21, not just on the step up.
    if (level == 11 || level == 21) PlayFlashVFX();
}

void Floor::PlayFlashVFX() {
    if (mFlashVFX) mFlashVFX->Play();
}

void Floor::SetBoost(const std::vector<std::any>& _objs) {
    if (_objs.empty() || !mStair) return;
    // The pointer form of any_cast gives null for another type instead of throwing, so a message
    // whose first value is not a bool is ignored.
    if (const bool* on = std::any_cast<bool>(&_objs[0])) mStair->SetAniSpeed(*on);
}

void Floor::CreateProducts() {
    std::vector<Kiln::ProductInfo*> infos;
    for (const auto& p : mFloorInfo->mProductInfoList) infos.push_back(p.get());
    // Each product's start depends on those placed before it, so a fixed order by ID keeps the
    // layout from following the order of the data.
    std::sort(infos.begin(), infos.end(),
              [](const Kiln::ProductInfo* a, const Kiln::ProductInfo* b) { return a->mProductID < b->mProductID; });
    for (Kiln::ProductInfo* info : infos) GenProductView(info);
}

void Floor::AddProduct(int productID) {
    Kiln::ProductInfo* info = mFloorInfo ? mFloorInfo->ProductOfID(productID) : nullptr;
    if (!info) {
        Engine::Log::Warning("Floor类 AddProduct方法 产品数据丢失");
        return;
    }
    GenProductView(info);
}

Product* Floor::GenProductView(Kiln::ProductInfo* productInfo) {
    const std::string path = Kiln::DataMgr::Instance()->ProjectResPath("Product/" + mFloorInfo->mRefFloor->ProductTemplate);
    Engine::GameObject* go = Tallow::ObjectPool::Instance()->GetGO(path, mAllProducts, true);
    if (!go) return nullptr;
    Product* product = go->GetComponent<Product>();
    if (!product) {
        Tallow::ObjectPool::Instance()->Recycle(go, true);
        return nullptr;
    }
    // The start is chosen once per product and kept in its info, so a rebuilt view does not choose
    // again. It must happen before the push below, because SetHeroPos looks only at the products
    // already there.
    if (!productInfo->mIsSetInit.Val()) SetHeroPos(productInfo);
    product->SetData(mFactory, this, productInfo);
    mProducts.push_back(product);
    // Runs after the push so that the new product is linked in with the others.
    ResetFrontHero(product->mSplineIndex, product->IsLeft());
    return product;
}

// Three cases: the first product keeps the start in its info, the second is set against the first,
// and later ones go by how the others are spread.
void Floor::SetHeroPos(Kiln::ProductInfo* productInfo) {
    productInfo->mIsSetInit.Val(true);
    const size_t n = mProducts.size();
    const int leftCount = static_cast<int>(mSplines.size());
    if (n == 0) return;
    if (n == 1) {
        const Product* f = mProducts.front();
        if (!OnPath(f)) {
            // The only other product is off the path, so its stair rank decides: below 1 the new
            // one starts at 0, otherwise halfway along at 0.5.
            productInfo->mInitSplinePos.Val(f->mCurStairRank < 1.0f ? 0.0f : 0.5f);
        } else if (leftCount == 1) {
            if (mIsDoubleStair()) {
                // With a double stair the second product takes the side the first is not on.
                productInfo->mIsLeft.Val(!f->IsLeft());
                productInfo->mSplineIndex.Val(0);
                productInfo->mInitSplinePos.Val(0.0f);
            } else {
                float frac = f->mCurSplinePos() - PlacementMath::kOffset;
                if (frac < 0.0f) frac += 0.1f;
                productInfo->mInitSplinePos.Val(frac);
            }
        } else {
            // With several paths the second product avoids the first one's. Of three paths, a
            // first product on 0 sends it to 2, and one on 1 or 2 sends it to 0.
            productInfo->mSplineIndex.Val(f->mSplineIndex != 0 ? 0 : leftCount - 1);
            productInfo->mInitSplinePos.Val(0.0f);
        }
        return;
    }
    productInfo->mSplineIndex.Val(0);
    bool side = true;
    bool bySide = false;
    if (mIsDoubleStair()) {
        heroNum.assign(2, 0);
        // Entry 0 counts the left side and entry 1 the right: two on the left and one on the right
        // give 2, 1.
        for (const Product* p : mProducts) ++heroNum[p->IsLeft() ? 0 : 1];
        side = PlacementMath::FirstLeast(heroNum) == 0;
        productInfo->mIsLeft.Val(side);
        bySide = true;
    } else if (leftCount > 1) {
        heroNum.assign(static_cast<size_t>(leftCount), 0);
        for (const Product* p : mProducts)
            if (p->mSplineIndex >= 0 && p->mSplineIndex < leftCount) ++heroNum[static_cast<size_t>(p->mSplineIndex)];
        productInfo->mSplineIndex.Val(PlacementMath::FirstLeast(heroNum));
    }
    const int path = productInfo->mSplineIndex.Val();
    std::vector<float> positions;
    for (const Product* p : mProducts) {
        // Only products on the same path, and on the same side where sides count, can be in the
        // way. Those on the stair have no place on the path, so the list may be empty.
        if (!OnPath(p) || p->mSplineIndex != path) continue;
        if (bySide && p->IsLeft() != side) continue;
        positions.push_back(p->mCurSplinePos());
    }
    productInfo->mInitSplinePos.Val(PlacementMath::GapFraction(positions));
}

// Rebuilds the links for one path and side and leaves all others alone. Both groups are sorted
// upwards and each product's front is the next higher. With A at 0.2 and B at 0.7 on the path and
// C on the stair, A follows B, B follows C and C follows A.
void Floor::ResetFrontHero(int splineIndex, bool isLeft) {
    mHeroInSpline.clear();
    mHeroInStair.clear();
    for (Product* p : mProducts) {
        // Products in state None are left out of the ring.
        if (p->mCurState == ProductState::None || p->mSplineIndex != splineIndex || p->IsLeft() != isLeft) continue;
        if (OnPath(p)) mHeroInSpline.emplace_back(p->mCurSplinePos(), p);
        else mHeroInStair.emplace_back(p->mCurStairRank, p);
    }
    // By place, and of two at the very same place the one met first is the
    // one in the ring: the other keeps its old front product.
    auto order = [](std::vector<std::pair<float, Product*>>& ring) {
        std::stable_sort(ring.begin(), ring.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        ring.erase(std::unique(ring.begin(), ring.end(), [](const auto& a, const auto& b) { return !(a.first < b.first); }),
                   ring.end());
    };
    order(mHeroInSpline);
    order(mHeroInStair);
    auto chain = [](const std::vector<std::pair<float, Product*>>& ring) {
        Product* prev = nullptr;
        for (const auto& [key, p] : ring) {
            if (prev) prev->mFrontProduct = p;
            prev = p;
        }
    };
    chain(mHeroInSpline);
    chain(mHeroInStair);
    // Joins the two groups: the last on the path follows the first on the stair, and the last on
    // the stair the first on the path. If the other group is empty the front is null, so a lone
    // product has none.
    if (!mHeroInSpline.empty())
        mHeroInSpline.back().second->mFrontProduct = mHeroInStair.empty() ? nullptr : mHeroInStair.front().second;
    if (!mHeroInStair.empty())
        mHeroInStair.back().second->mFrontProduct = mHeroInSpline.empty() ? nullptr : mHeroInSpline.front().second;
}
