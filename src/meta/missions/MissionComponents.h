#pragma once

namespace Kiln {

// The component types of the mission window, by the names its template uses.
class MissionComponents {
public:
    static void Register();
};

} // namespace Kiln
