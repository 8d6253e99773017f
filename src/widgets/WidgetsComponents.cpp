/*
 * Makes the shared buttons and buff views known to the component registry by name, and ties each
 * authored field name to the member it fills. The three reward buttons go through one helper for
 * the fields they inherit from FreeBtn, and the two derived ones then chain on their own.
 */
#include "widgets/WidgetsComponents.h"

#include "framework/ui/KyButton.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "widgets/buff/LeftBuffView.h"
#include "widgets/buff/LeftTimeBtn.h"
#include "widgets/buff/StarProgress.h"
#include "widgets/buff/TopBuffView.h"
#include "widgets/reward/CommonBtn.h"
#include "widgets/reward/ConditionBtn.h"

namespace Kiln {

namespace {

// Adds the four FreeBtn fields to the registration of T and returns it, so the caller can go on
// chaining. A field added to FreeBtn for templates belongs here, or the derived buttons would each
// need it separately.
template <typename T>
Engine::ComponentType& RewardFields(Engine::ComponentType& t) {
    return t.Field("btnMain", &T::btnMain)
        .Field("txtCost", &T::txtCost)
        .Field("goADInfo", &T::goADInfo)
        .Field("txtAdDesc", &T::txtAdDesc);
}

} // namespace

// The strings are looked up at run time, so renaming a member does not rename its field; both have
// to be changed together with the templates.
void WidgetsComponents::Register() {
    using Engine::ComponentRegistry;
    RewardFields<FreeBtn>(ComponentRegistry::Register<FreeBtn>("FreeBtn"));
    RewardFields<CommonBtn>(ComponentRegistry::Register<CommonBtn>("CommonBtn")).Field("txtSubDesc", &CommonBtn::txtSubDesc);
    RewardFields<ConditionBtn>(ComponentRegistry::Register<ConditionBtn>("ConditionBtn"))
        .Field("txtReward", &ConditionBtn::txtReward);
    ComponentRegistry::Register<LeftTimeBtn>("LeftTimeBtn")
        .Field("btnMain", &LeftTimeBtn::btnMain)
        .Field("txtLeftTime", &LeftTimeBtn::txtLeftTime);
    ComponentRegistry::Register<LeftBuffView>("LeftBuffView").Field("txtLeftTime", &LeftBuffView::txtLeftTime);
    ComponentRegistry::Register<TopBuffView>("TopBuffView")
        .Field("imgProgress", &TopBuffView::imgProgress)
        .Field("txtLeftTime", &TopBuffView::txtLeftTime);
    ComponentRegistry::Register<StarProgress>("StarProgress")
        .Field("mStars", &StarProgress::mStars)
        .Field("mImgStepProgress", &StarProgress::mImgStepProgress);
}

} // namespace Kiln
