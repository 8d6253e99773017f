#pragma once

namespace Kiln {

class AchievementData;

// What one row of the achievement list shows.
struct AchievementListItemVM {
    AchievementData* mAchievementData = nullptr;
};

} // namespace Kiln
