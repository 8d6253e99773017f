#pragma once

namespace Kiln {

// Registers the reward buttons and buff views, so the templates of every
// layer above can carry them.
class WidgetsComponents {
public:
    static void Register();
};

} // namespace Kiln
