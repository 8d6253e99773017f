#pragma once

#include "platform/routine/RoutineHandle.h"
#include "platform/scene/Component.h"

#include <any>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class GameObject;
class ParticleEffect;
class SplinePath;
class Transform;
} // namespace Engine
namespace Kiln {
class FloorInfo;
class ProductInfo;
} // namespace Kiln
class Factory;
class FloorCoin;
class Product;
class Stair;

// The scene object of one unlocked floor: its products walking the conveyor
// tree, the stair, the level decoration and the decorative coins.
class Floor final : public Engine::Component {
public:
    Engine::ParticleEffect* mFlashVFX = nullptr;
    // The in-world floor panel hangs here once it exists.
    Engine::Transform* mFloorUIRoot = nullptr;
    std::vector<Engine::SplinePath*> mSplines;
    std::vector<Engine::SplinePath*> mSplines2;
    Engine::Transform* mAllProducts = nullptr;
    std::vector<Engine::GameObject*> mFloorItem;
    Engine::Transform* mCoinBornPos = nullptr;
    Engine::SplinePath* mCoinSpline = nullptr;
    Stair* mStair = nullptr;

    std::vector<FloorCoin*> mCoinList;
    Factory* mFactory = nullptr;
    Kiln::FloorInfo* mFloorInfo = nullptr;
    std::vector<Product*> mProducts;
    float mGenCoinTimer = 0.0f;
    float mGenCoinTime = 0.2f;
    // The rings of one path, by place: on the belt and on the stair. Kept
    // between calls so that rebuilding them allocates nothing.
    std::vector<std::pair<float, Product*>> mHeroInSpline;
    std::vector<std::pair<float, Product*>> mHeroInStair;
    std::vector<int> heroNum;

    bool mIsDoubleStair() const { return !mSplines2.empty(); }
    const std::vector<Engine::SplinePath*>& SplinesOf(bool isLeft) const {
        return isLeft || !mIsDoubleStair() ? mSplines : mSplines2;
    }

    void SetData(Factory* fac, Kiln::FloorInfo* _floorInfo);
    void ClearData();
    void LogicUpdate();
    void SetLevelShow();
    void PlayFlashVFX();
    void SetBoost(const std::vector<std::any>& _objs);
    void CreateProducts();
    void AddProduct(int productID);
    Product* GenProductView(Kiln::ProductInfo* productInfo);
    void SetHeroPos(Kiln::ProductInfo* productInfo);
    void ResetFrontHero(int splineIndex, bool isLeft);
    void RemoveCoin(FloorCoin* coin);
    // The products climbing the stair, stepped in the order they set off,
    // each frame after the game's update (as a routine of each would be).
    void AddClimber(Product* product);
    void RemoveClimber(Product* product);
    // A floor freed with its scene (not returned to the pool) must not stay
    // on the broadcast channel.
    void OnDestroy() override;

    // The decoration item shown at a level: 0 up to 10, 1 up to 20, else 2.
    static int FloorItemIndex(int level);

private:
    void SpawnCoin();
    Engine::Routine StepClimbers();

    std::vector<Product*> mClimbers;
    Engine::RoutineHandle mClimbRoutine;

    std::string mCoinPath; // the coin template's path, built at the first coin
    // Dresses the layout in the factory's palette.
    void Paint();
};
