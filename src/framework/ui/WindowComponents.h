#pragma once

namespace Tallow {

// Registers the window framework's components (and the interface toolkit's)
// with their template fields. Idempotent.
class WindowComponents {
public:
    static void Register();
};

} // namespace Tallow
