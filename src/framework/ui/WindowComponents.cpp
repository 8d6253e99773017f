/*
 * Tells the component registry which window components exist and which of their members can be
 * filled by name. The interface toolkit's components are registered first, then those of the
 * window framework. Each field pairs a text key with a member pointer, so the registry can reach
 * the member without knowing the class.
 */
#include "framework/ui/WindowComponents.h"

#include "framework/ui/ConfirmWindow.h"
#include "framework/ui/KyButton.h"
#include "framework/ui/UIRootTwoD.h"
#include "framework/ui/WindowInfo.h"
#include "platform/camera/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiComponents.h"

namespace Tallow {

void WindowComponents::Register() {
    Engine::UiComponents::Register();
    using Engine::ComponentRegistry;
    using Engine::FieldHint;
    // The keys are plain strings, independent of the members: renaming a member leaves its key as
    // it was, while changing a string cuts off data written with the old one. A member not listed
    // here cannot be filled through this table.
    ComponentRegistry::Register<WindowInfo>("WindowInfo")
        .Field("mBlockCtrl", &WindowInfo::mBlockCtrl)
        .Field("windowType", &WindowInfo::windowType)
        .Field("openAnimType", &WindowInfo::openAnimType)
        .Field("closeAnimType", &WindowInfo::closeAnimType)
        .Field("animTime", &WindowInfo::animTime)
        .Field("defaultPos", &WindowInfo::defaultPos)
        .Field("openPos", &WindowInfo::openPos)
        .Field("group", &WindowInfo::group);
    // These members are pointers to other components. A canvas left unfilled stays null, and Layer
    // then returns null for its window type.
    ComponentRegistry::Register<UIRootTwoD>("UIRootTwoD")
        .Field("normalCanvas", &UIRootTwoD::normalCanvas)
        .Field("modalCanvas", &UIRootTwoD::modalCanvas)
        .Field("coinCanvas", &UIRootTwoD::coinCanvas)
        .Field("modelUpCoinCanvas", &UIRootTwoD::modelUpCoinCanvas)
        .Field("tipCanvas", &UIRootTwoD::tipCanvas)
        .Field("systemCanvas", &UIRootTwoD::systemCanvas)
        .Field("UICamera", &UIRootTwoD::UICamera);
    // The hint marks the four colour members; the others are registered without one.
    ComponentRegistry::Register<KyButton>("KyButton")
        .Field("interactable", &KyButton::interactable)
        .Field("targetGraphic", &KyButton::targetGraphic)
        .Field("normalColor", &KyButton::normalColor, FieldHint::Colour)
        .Field("highlightedColor", &KyButton::highlightedColor, FieldHint::Colour)
        .Field("pressedColor", &KyButton::pressedColor, FieldHint::Colour)
        .Field("disabledColor", &KyButton::disabledColor, FieldHint::Colour)
        .Field("fadeDuration", &KyButton::fadeDuration)
        .Field("mLongPresssInterval", &KyButton::mLongPresssInterval)
        .Field("mEnableDoubleClick", &KyButton::mEnableDoubleClick)
        .Field("my_longPressTime", &KyButton::my_longPressTime)
        .Field("_downScale", &KyButton::_downScale)
        .Field("_downDuration", &KyButton::_downDuration)
        .Field("_upDuration", &KyButton::_upDuration);
    // Registered by name alone, with no fields listed.
    ComponentRegistry::Register<ConfirmWindow>("ConfirmWindow");
}

} // namespace Tallow
