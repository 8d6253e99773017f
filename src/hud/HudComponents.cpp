#include "hud/HudComponents.h"

#include "hud/main/MainWindow.h"
#include "platform/scene/ComponentRegistry.h"

namespace Kiln {

void HudComponents::Register() { Engine::ComponentRegistry::Register<MainWindow>("MainWindow"); }

} // namespace Kiln
