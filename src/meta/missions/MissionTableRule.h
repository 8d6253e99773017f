#pragma once

namespace Kiln {

// The rule every row of mission.txt must keep: ids from 1 (0 is how a slot
// tells a made-up mission), a kind a table mission can have, a target of at
// least 1 (0 could be claimed before anything happened) and a known reward.
class MissionTableRule {
public:
    // Adds the rule to TableRules; call before the table loads or is checked.
    static void Register();
};

} // namespace Kiln
