#pragma once

#include <string>

namespace Kiln {

// Names of the progress milestones sent to analytics. Factory ids are padded
// to 4 digits, floor numbers and levels to 3 ("FloorUnlock:0002_007"); wider
// numbers keep all their digits, a negative one keeps its sign in front.
class AnalyticsEventName {
public:
    static std::string FactoryUnlock(int facID);
    static std::string FloorUnlock(int facID, int floorNum);
    static std::string PrestigeUp(int facID, int floorNum, int level);
    static std::string FactoryUpLevel(int facID, int level);

    static std::string Padded(int value, int digits);
};

} // namespace Kiln
