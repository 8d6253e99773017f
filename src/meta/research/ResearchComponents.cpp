/*
 * Ties the research window, its list adapter and its item view to the names templates use; a
 * string changed here has to change in the templates too.
 */
#include "meta/research/ResearchComponents.h"

#include "meta/research/UpgradeItemView.h"
#include "meta/research/UpgradeListAdapter.h"
#include "meta/research/UpgradeV2Window.h"
#include "platform/scene/ComponentRegistry.h"

namespace Kiln {

void ResearchComponents::Register() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<UpgradeV2Window>("UpgradeV2Window");
    ComponentRegistry::Register<UpgradeListAdapter>("UpgradeListAdapter");
    ComponentRegistry::Register<UpgradeItemView>("UpgradeItemView");
}

} // namespace Kiln
