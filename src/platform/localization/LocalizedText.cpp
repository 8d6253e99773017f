/*
 * Writes a term's translation into the Text on the same object when enabled, then again from a
 * language listener that lives until OnDisable.
 */
#include "platform/localization/LocalizedText.h"

#include "platform/localization/Localization.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace Engine {

void LocalizedText::Apply() {
    if (term.empty()) return;
    if (Text* text = gameObject()->GetComponent<Text>()) text->text = Localization::Instance().GetTermTranslation(term);
}

void LocalizedText::OnEnable() {
    Apply();
    // The listener captures this, so it must not outlive the component. The token check prevents a
    // second registration.
    if (mToken == 0) mToken = Localization::Instance().AddListener([this] { Apply(); });
}

void LocalizedText::OnDisable() {
    if (mToken != 0) Localization::Instance().RemoveListener(mToken);
    mToken = 0;
}

} // namespace Engine
