#pragma once

#include "framework/singleton/KySceneSingleton.h"

#include <any>
#include <vector>

namespace Kiln {
class FactoryInfo;
struct GameStatusData;
} // namespace Kiln
namespace Tallow {
class LGCoinOptChange;
class LGEventAddProduct;
class LGEventCollectForViewTrigger;
class LGEventEarnCoin;
class LGEventFactoryUpLevel;
class LGEventFloorStateChange;
class LGEventFloorUnlock;
class LGEventFloorUpgrade;
class LGEventPrestigeUpgrade;
} // namespace Tallow
class Factory;

// The view side of the factory model: one factory view at a time, created
// when the game is ready, rebuilt when the current factory changes, and fed
// the model's events. Every handler does nothing while no view exists.
class GameViewMgr final : public Tallow::KySceneSingleton<GameViewMgr> {
public:
    Factory* mCurFacView = nullptr;
    // The camera's scroll range: the launcher's tuning values.
    float mCameraMinPosX = -43.0f;
    float mCameraInitMaxPosX = -23.0f;

    void Init();
    void LogicUpdate();
    // While held the factory on show stands still (products, coins, the car,
    // the stair), so a world that is not ticked does not move either.
    void Hold(bool held);
    void InitFactory();
    Factory* CreateView(Kiln::FactoryInfo* factoryInfo);
    void OnFactoryChange(const std::vector<std::any>& _objs);

    void OnDestroy() override;

private:
    void OnGameStatusChange(Kiln::GameStatusData data);
    void OnFactoryUpLevel(const Tallow::LGEventFactoryUpLevel& e);
    void OnEarnCoin(const Tallow::LGEventEarnCoin& e);
    void OnFloorStateChange(const Tallow::LGEventFloorStateChange& e);
    void OnFloorUnlock(const Tallow::LGEventFloorUnlock& e);
    void OnFloorUpgrade(const Tallow::LGEventFloorUpgrade& e);
    void OnPrestigeUpgrade(const Tallow::LGEventPrestigeUpgrade& e);
    void OnAddProduct(const Tallow::LGEventAddProduct& e);
    void OnCoinOptChange(const Tallow::LGCoinOptChange& e);
    void OnCollect(const Tallow::LGEventCollectForViewTrigger& e);
    bool Matches(int factoryID) const;
    void ReplaceView();

    bool mInited = false;
    bool mHeld = false;
};
