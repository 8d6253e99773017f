#pragma once

namespace Kiln {

// Registers the shop's and the wheel's component types for templates.
class ShopComponents {
public:
    static void Register();
};

} // namespace Kiln
