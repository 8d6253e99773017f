/*
 * Tells the component registry which interface components exist and which of their members are
 * fields. Each entry pairs a field's name with a member pointer, sometimes with a hint for colours
 * or resources, and the calls chain because Field hands the component type back. The strings are
 * independent of the C++ names: renaming a member leaves the field name as it was, while changing
 * a string changes the name that data has to use. A new public member does not become a field
 * until it is listed here.
 */
#include "platform/ui/UiComponents.h"

#include "platform/localization/LocalizedText.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RecycleList.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace Engine {

namespace {

// Adds the fields that Selectable and Button have in common, so the two lists cannot drift apart.
// T appears in the body but not in the parameters, so callers have to name it explicitly. A type
// without one of these members fails to compile.
template <typename T>
ComponentType& SelectableFields(ComponentType& t) {
    return t.Field("interactable", &T::interactable)
        .Field("targetGraphic", &T::targetGraphic)
        .Field("normalColor", &T::normalColor, FieldHint::Colour)
        .Field("highlightedColor", &T::highlightedColor, FieldHint::Colour)
        .Field("pressedColor", &T::pressedColor, FieldHint::Colour)
        .Field("selectedColor", &T::selectedColor, FieldHint::Colour)
        .Field("disabledColor", &T::disabledColor, FieldHint::Colour)
        .Field("colorMultiplier", &T::colorMultiplier)
        .Field("fadeDuration", &T::fadeDuration);
}

} // namespace

// There is no guard against a second call here: the whole list runs again, so being idempotent
// rests on the registry accepting a repeated name.
void UiComponents::Register() {
    ComponentRegistry::Register<LocalizedText>("LocalizedText").Field("term", &LocalizedText::term);
    ComponentRegistry::Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("sizeDelta", &RectTransform::sizeDelta);
    ComponentRegistry::Register<Canvas>("Canvas")
        .Field("renderMode", &Canvas::renderMode)
        .Field("sortOrder", &Canvas::sortOrder)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("scaleMode", &Canvas::scaleMode)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("target", &Canvas::target)
        .Field("worldOffset", &Canvas::worldOffset);
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    // The sprite gets the resource hint because its value names something to load, while the
    // colour hint marks the vector that is to be read as a colour.
    ComponentRegistry::Register<Image>("Image")
        .Field("color", &Image::color, FieldHint::Colour)
        .Field("raycastTarget", &Image::raycastTarget)
        .Field("sprite", &Image::sprite, FieldHint::Resource)
        .Field("shape", &Image::shape)
        .Field("cornerRadius", &Image::cornerRadius)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise);
    // The colour and raycastTarget members come from the Graphic base but are listed again here,
    // since this entry names its inherited fields itself. The alignment field is a TextAnchor,
    // whose names are in the EnumNames table of UiEnums.h.
    ComponentRegistry::Register<Text>("Text")
        .Field("color", &Text::color, FieldHint::Colour)
        .Field("raycastTarget", &Text::raycastTarget)
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("richText", &Text::richText)
        .Field("wrap", &Text::wrap)
        .Field("bestFit", &Text::bestFit)
        .Field("minSize", &Text::minSize)
        .Field("maxSize", &Text::maxSize);
    SelectableFields<Selectable>(ComponentRegistry::Register<Selectable>("Selectable"));
    // Button gets the same nine fields as Selectable and no others.
    SelectableFields<Button>(ComponentRegistry::Register<Button>("Button"));
    ComponentRegistry::Register<LayoutGroup>("LayoutGroup")
        .Field("direction", &LayoutGroup::direction)
        .Field("spacing", &LayoutGroup::spacing)
        .Field("padding", &LayoutGroup::padding)
        .Field("childAlignment", &LayoutGroup::childAlignment)
        .Field("controlCrossSize", &LayoutGroup::controlCrossSize)
        .Field("fitToChildren", &LayoutGroup::fitToChildren);
    // Registered without fields: the mask takes its area from the object's own rectangle, so its
    // presence is the whole setting.
    ComponentRegistry::Register<RectMask>("RectMask");
    ComponentRegistry::Register<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate);
    ComponentRegistry::Register<RecycleList>("RecycleList")
        .Field("rowTemplate", &RecycleList::rowTemplate)
        .Field("itemSize", &RecycleList::itemSize)
        .Field("spacing", &RecycleList::spacing);
}

} // namespace Engine
