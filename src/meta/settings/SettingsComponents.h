#pragma once

namespace Kiln {

// Registers the component types of the settings, languages and rating
// windows, so their templates can name them.
class SettingsComponents {
public:
    static void Register();
};

} // namespace Kiln
