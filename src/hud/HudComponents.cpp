/*
 * Registers the HUD windows and the model view with the engine's component registry under string
 * names. For the model view it also ties field names to member pointers.
 */
#include "hud/HudComponents.h"

#include "hud/floor/FloorWindow.h"
#include "hud/floor/ModelShowView.h"
#include "hud/floor/NewFloorWindow.h"
#include "hud/main/MainWindow.h"
#include "framework/ui/KyButton.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/ComponentRegistry.h"

namespace Kiln {

void HudComponents::Register() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<MainWindow>("MainWindow");
    ComponentRegistry::Register<FloorWindow>("FloorWindow");
    ComponentRegistry::Register<NewFloorWindow>("NewFloorWindow");
    // The field names are plain strings, separate from the member pointers: renaming a member
    // leaves its registered name unchanged, and a new member stays unregistered until it gets a
    // line here.
    ComponentRegistry::Register<ModelShowView>("ModelShowView")
        .Field("mMainBtn", &ModelShowView::mMainBtn)
        .Field("mModelRotateContainer", &ModelShowView::mModelRotateContainer)
        .Field("mIsRotate", &ModelShowView::mIsRotate)
        .Field("mStartAngleY", &ModelShowView::mStartAngleY)
        .Field("mEndAngleY", &ModelShowView::mEndAngleY)
        .Field("mRotateTime", &ModelShowView::mRotateTime)
        .Field("mModelLayer", &ModelShowView::mModelLayer)
        .Field("mSelectedEffect", &ModelShowView::mSelectedEffect)
        .Field("mFinalSelectEffect", &ModelShowView::mFinalSelectEffect);
}

} // namespace Kiln
