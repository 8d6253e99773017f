#pragma once

#include "framework/ui/BaseWindowWrapper.h"
#include "meta/achievements/AchievementListAdapter.h"

namespace Engine {
class RecycleList;
}

namespace Tallow {
class KyButton;
class LGAchievementCanComplete;
class LGAchievementCompleted;
} // namespace Tallow

namespace Kiln {

// The current factory's achievements, in table order, each claimed from its
// row once reached.
class AchievementV2Window final : public Tallow::BaseWindowWrapper<AchievementV2Window> {
public:
    Engine::RecycleList* mList = nullptr;
    Tallow::KyButton* btnClose = nullptr;
    AchievementListAdapter mAchievementListAdapter;

    // One item model per achievement of the current factory; nothing before
    // the list is bound.
    void FillData();

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

private:
    void OnCanComplete(const Tallow::LGAchievementCanComplete& e);
    void OnCompleted(const Tallow::LGAchievementCompleted& e);
    void OnCloseClick();
};

} // namespace Kiln
