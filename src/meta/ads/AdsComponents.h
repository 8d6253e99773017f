#pragma once

namespace Kiln {

// Registers the component types of the advert windows.
class AdsComponents {
public:
    static void Register();
};

} // namespace Kiln
