#pragma once

namespace Kiln {

// The launcher's and the global data's readable values for the automation
// driver: diamonds, guide level, play seconds, status, settings, start state.
class LaunchAutomation {
public:
    static void Register();
};

} // namespace Kiln
