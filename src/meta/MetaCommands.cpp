/*
 * Single entry point that passes one registry to each meta feature in turn, so a caller registers
 * them all with one call; a new feature's commands are added here.
 */
#include "meta/MetaCommands.h"

#include "meta/achievements/AchievementCommands.h"
#include "meta/fly/FlyCommands.h"
#include "meta/missions/MissionCommands.h"
#include "meta/settings/SettingsCommands.h"
#include "meta/shop/ShopCommands.h"
#include "meta/tips/TipCommands.h"

namespace Kiln {

void MetaCommands::Register(Engine::CommandRegistry& registry) {
    MissionCommands::Register(registry);
    AchievementCommands::Register(registry);
    TipCommands::Register(registry);
    FlyCommands::Register(registry);
    ShopCommands::Register(registry);
    SettingsCommands::Register(registry);
}

} // namespace Kiln
