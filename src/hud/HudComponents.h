#pragma once

namespace Kiln {

// Registers the component types of the HUD windows.
class HudComponents {
public:
    static void Register();
};

} // namespace Kiln
