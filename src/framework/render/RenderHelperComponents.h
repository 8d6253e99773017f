#pragma once

namespace Tallow {

// Registers the shadow projector and the caster marker with the component
// registry, so that templates can name them; also the `shadow` automation
// command that switches the shadows at run time.
class RenderHelperComponents {
public:
    static void Register();
};

} // namespace Tallow
