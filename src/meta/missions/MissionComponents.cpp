/*
 * Registers the mission window and its row type. The row lists its controls and slide distance as
 * fields because MissionItemView doesn't look them up by path. The row tests goBg, imgProgress and
 * btnComplete for null before using them, so each of these may be left unset.
 */
#include "meta/missions/MissionComponents.h"

#include "meta/missions/MissionItemView.h"
#include "meta/missions/MissionV2Window.h"
#include "framework/ui/KyButton.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "widgets/reward/ConditionBtn.h"

namespace Kiln {

void MissionComponents::Register() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<MissionV2Window>("MissionV2Window");
    ComponentRegistry::Register<MissionItemView>("MissionItemView")
        .Field("goBg", &MissionItemView::goBg)
        .Field("txtDesc", &MissionItemView::txtDesc)
        .Field("txtProgress", &MissionItemView::txtProgress)
        .Field("imgProgress", &MissionItemView::imgProgress)
        .Field("btnComplete", &MissionItemView::btnComplete)
        .Field("offsetBgX", &MissionItemView::offsetBgX);
}

} // namespace Kiln
