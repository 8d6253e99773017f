/*
 * Finds the visible rows showing a given achievement, passing over rows whose data pointer is
 * null.
 */
#include "meta/achievements/AchievementListAdapter.h"

#include "meta/achievements/AchievementData.h"

namespace Kiln {

std::vector<AchievementItemView*> AchievementListAdapter::VisibleViewsOf(int achievementID) const {
    return VisibleViews([achievementID](const AchievementItemView& view) {
        return view.mAchievementData && view.mAchievementData->mAchievementID() == achievementID;
    });
}

} // namespace Kiln
