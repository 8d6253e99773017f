/*
 * Ties the achievement window and row classes to the type names used in templates. Registration
 * has to come before a template that names these types is loaded.
 */
#include "meta/achievements/AchievementComponents.h"

#include "meta/achievements/AchievementCompleteWindow.h"
#include "meta/achievements/AchievementItemView.h"
#include "meta/achievements/AchievementV2Window.h"
#include "framework/ui/KyButton.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Kiln {

void AchievementComponents::Register() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<AchievementV2Window>("AchievementV2Window");
    ComponentRegistry::Register<AchievementCompleteWindow>("AchievementCompleteWindow");
    // Each field string is paired with a member pointer, so renaming a member in C++ leaves the
    // template's name intact as long as the string stays the same.
    ComponentRegistry::Register<AchievementItemView>("AchievementItemView")
        .Field("txtReward", &AchievementItemView::txtReward)
        .Field("txtDesc", &AchievementItemView::txtDesc)
        .Field("txtProgress", &AchievementItemView::txtProgress)
        .Field("imgProgress", &AchievementItemView::imgProgress)
        .Field("goCompleted", &AchievementItemView::goCompleted)
        .Field("btnClaim", &AchievementItemView::btnClaim)
        .Field("goInactive", &AchievementItemView::goInactive);
}

} // namespace Kiln
