#pragma once

namespace Kiln {

// Registers the offline window's component type for templates.
class OfflineComponents {
public:
    static void Register();
};

} // namespace Kiln
