#pragma once

#include "platform/routine/RoutineHandle.h"
#include "platform/scene/Component.h"
#include "world/fx/IFlyTxtParent.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class SplinePath;
class Transform;
} // namespace Engine
namespace Kiln {
class FactoryInfo;
class FloorInfo;
} // namespace Kiln
namespace Tallow {
class CountDown;
}
class Floor;
class IFlyTxtChild;

// The scene object of one factory: lays out the floor slots, keeps one view
// per unlocked floor, drives the car that takes the coins away, shows earn
// texts and keeps the camera's scroll range in step with the floors.
class Factory final : public Engine::Component, public IFlyTxtParent {
public:
    static constexpr float kCarDriveUnits = 12.0f;
    static constexpr float kCarLegSecs = 1.0f;
    // A burst of earnings in one frame (a developer command, a long frame)
    // would otherwise raise one text per pass; past this many the oldest go.
    static constexpr size_t kMaxEarnTexts = 64;

    // The in-world unlock panel hangs here once it exists.
    Engine::Transform* mFactoryUnlockUIRoot = nullptr;
    Engine::Transform* mAllFloors = nullptr;
    // Caps the highest floor view; hidden while there is none.
    Engine::Transform* mRoof = nullptr;
    std::string mBackGroundTex;
    // The colours its floors are painted in (wall, trim, accent, belt), by
    // PaintSlot.
    std::vector<glm::vec4> mPalette;
    float mFloorSpacing = 20.0f;
    glm::vec3 mFloorAngle{0.0f, 25.0f, 0.0f};
    Engine::Transform* mPipeFinalPos = nullptr;
    Engine::Transform* mCarModel = nullptr;
    float mInitCarPosX = 0.0f;
    Engine::SplinePath* mDropSpline = nullptr;
    bool mIsCarLeave = false;
    bool mIsClearCoin = false;
    Engine::Transform* mCarPos = nullptr;
    Engine::Transform* mLastCarPos = nullptr;
    // One entry per car slot in child order; true = taken.
    std::vector<std::pair<Engine::Transform*, bool>> mCarPosDic;
    Kiln::FactoryInfo* mFacInfo = nullptr;
    std::vector<Floor*> mFloorViews;
    std::vector<IFlyTxtChild*> mEarnProxyList;
    // Scratch for placing a new earn text clear of the rising ones.
    std::vector<glm::vec3> mTextSpots;
    // The two earn text templates' paths, built at the first text.
    std::string mFlyTxtPath;
    std::string mFly3DTxtPath;
    std::unique_ptr<Tallow::CountDown> mCountDown;

    Factory();
    ~Factory() override;

    void SetData(Kiln::FactoryInfo* factoryInfo);
    void ClearData();
    void LogicUpdate();
    void FixedLogicUpdate();

    Floor* GetFloorByID(int floorID) const;
    void CreateFloorViews();
    Floor* GenFloorView(Kiln::FloorInfo* floorInfo);
    void ClearFloors();
    void OnReloadFloor(int floorID);
    void OnReloadFloors();
    void OnUpgradeFloor(int floorID);
    void AddProduct(int floorID, int productID);
    Engine::Transform* floorParent(int floorNum) const;

    void CreateCarPosDic();
    Engine::Transform* GetCarPos();
    void OnCollect();
    Engine::Routine CarMove();
    void ResetCar();

    void OnCoinOptChange();
    void ShowEarn(int floorID, double gain, glm::vec3 pos);
    void ShowEarn(glm::vec3 target, double gain);
    void HideEarn(IFlyTxtChild* child) override;
    bool StepsRises() const override { return true; }
    // Holds the factory and its earn texts, which hang outside it.
    void Hold(bool held);

private:
    void RefreshCameraRange();
    void PlaceRoof();

    // Steps the rise of all its earn texts, each frame after the game's
    // update, in the order they were raised.
    Engine::Routine RiseTexts();

    Engine::RoutineHandle mCarRoutine;
    Engine::RoutineHandle mRiseRoutine;
};
