#pragma once

namespace Kiln {

// The component types of the achievement windows, by the names their
// templates use.
class AchievementComponents {
public:
    static void Register();
};

} // namespace Kiln
