#pragma once

#include "framework/ui/ListAdapter.h"
#include "meta/achievements/AchievementItemView.h"
#include "meta/achievements/AchievementListItemVM.h"

#include <vector>

namespace Kiln {

// The achievement window's rows: each shows one achievement of the factory.
class AchievementListAdapter final : public Tallow::ListAdapter<AchievementListItemVM, AchievementItemView> {
public:
    // The rows in view that show the achievement.
    std::vector<AchievementItemView*> VisibleViewsOf(int achievementID) const;

protected:
    void OnBind(const AchievementListItemVM& vm, AchievementItemView& view) override { view.SetData(vm.mAchievementData); }
};

} // namespace Kiln
