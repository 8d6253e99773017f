#pragma once

namespace Kiln {

// Tutorial guide steps, in the order the player meets them. The stored guide
// level is the step currently hinted.
enum class GuideType : int { UnlockFirstFloor = 1, Collect = 2, UpgradeFloor = 3 };

} // namespace Kiln
