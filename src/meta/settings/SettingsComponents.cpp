/*
 * Ties each window class to the name its template uses; the three names must match the templates,
 * and a new settings window needs its own line here.
 */
#include "meta/settings/SettingsComponents.h"

#include "meta/settings/LanguagesWindow.h"
#include "meta/settings/RateWindow.h"
#include "meta/settings/SettingsWindow.h"
#include "platform/scene/ComponentRegistry.h"

namespace Kiln {

void SettingsComponents::Register() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<SettingsWindow>("SettingsWindow");
    ComponentRegistry::Register<LanguagesWindow>("LanguagesWindow");
    ComponentRegistry::Register<RateWindow>("RateWindow");
}

} // namespace Kiln
