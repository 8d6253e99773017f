#pragma once

namespace Kiln {

// The rule every row of achievement.txt must keep: ids from 1, a floor of 0
// (every floor) or more, a target (Condition x Difficulty, truncated) of at
// least 1 and a price bonus that is not negative.
class AchievementTableRule {
public:
    // Adds the rule to TableRules; call before the table loads or is checked.
    static void Register();
};

} // namespace Kiln
