/*
 * Registers OfflineWindow under the string by which templates refer to it.
 */
#include "meta/offline/OfflineComponents.h"

#include "meta/offline/OfflineWindow.h"
#include "platform/scene/ComponentRegistry.h"

namespace Kiln {

void OfflineComponents::Register() { Engine::ComponentRegistry::Register<OfflineWindow>("OfflineWindow"); }

} // namespace Kiln
