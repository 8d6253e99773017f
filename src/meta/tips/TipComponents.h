#pragma once

namespace Kiln {

// Registers the component types of the tips, so their templates can name
// them.
class TipComponents {
public:
    static void Register();
};

} // namespace Kiln
