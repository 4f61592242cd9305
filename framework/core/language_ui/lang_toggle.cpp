/*
 * Lets a toggle select its language when switched on; switching it off changes nothing.
 */
#include "framework/core/language_ui/lang_toggle.h"

#include "framework/core/localization/languages.h"

namespace nursery {

void LangToggle::Wake() {
    if (!Languages::IsAvailable(lang)) {
        object().SetActive(false);
        return;
    }
    auto& toggle = Get<Toggle>();
    // Set before the handler is bound, so showing the current choice does not call SetLanguage.
    if (lang == Languages::GetLanguage()) toggle.SetOn(true);
    toggle.OnValueChanged += Bind(this, &LangToggle::OnValueChanged);
}

void LangToggle::OnValueChanged(bool enabled) {
    if (enabled) Languages::SetLanguage(lang);
}

}  // namespace nursery
