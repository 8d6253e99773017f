/*
 * Registers both advert windows with the component registry, each under a string equal to its
 * class name.
 */
#include "meta/ads/AdsComponents.h"

#include "meta/ads/AdHintWindow.h"
#include "meta/ads/AdScreenWindow.h"
#include "platform/scene/ComponentRegistry.h"

namespace Kiln {

void AdsComponents::Register() {
    Engine::ComponentRegistry::Register<AdHintWindow>("AdHintWindow");
    Engine::ComponentRegistry::Register<AdScreenWindow>("AdScreenWindow");
}

} // namespace Kiln
