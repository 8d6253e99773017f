#pragma once

namespace Kiln {

// Registers the component types of the flying rewards, so their templates
// can name them.
class FlyComponents {
public:
    static void Register();
};

} // namespace Kiln
