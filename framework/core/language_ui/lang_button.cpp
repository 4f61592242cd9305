/*
 * Keeps a button's flag and caption on the current language. Waking parses the sprite names into
 * an index from language to position in the sprite list. Enabling draws the current language and
 * then listens for changes, which arrive at the same drawing method. A change made while the
 * button is disabled is picked up by the redraw at the next enable.
 */
#include "framework/core/language_ui/lang_button.h"

#include "framework/core/localization/languages.h"
#include "framework/core/logging/quv_debug.h"

namespace nursery {

namespace {

// Searched from the top by GetLangText, so the order matters only if a language is listed twice:
// the first row wins.
constexpr std::pair<Language, std::string_view> kCaptions[] = {
    {Language::Belarusian, "Мова: Беларуская"},
    {Language::Catalan, "Idioma: català"},
    {Language::Chinese, "语言中文"},
    {Language::Czech, "Jazyk: čeština"},
    {Language::Danish, "Sprog: dansk"},
    {Language::Dutch, "Taal: Nederlands"},
    {Language::Finnish, "Suomalainen"},
    {Language::French, "Langue: Française"},
    {Language::German, "Sprache: Deutsche"},
    {Language::Greek, "ελληνική γλώσσα"},
    {Language::Indonesian, "Bahasa: Indonesia"},
    {Language::Italian, "lingua italiana"},
    {Language::Japanese, "日本語"},
    {Language::Korean, "언어 한국어"},
    {Language::Norwegian, "Norsk språk"},
    {Language::Polish, "Język: Polski"},
    {Language::Portuguese, "Idioma: Portugues"},
    {Language::Romanian, "limba română"},
    {Language::Russian, "Язык: Русский"},
    {Language::Spanish, "Lengua: Española"},
    {Language::Turkish, "Dil Türkçe"},
    {Language::Ukrainian, "Мова: Українська"},
    {Language::Vietnamese, "Tiếng việt"},
    {Language::Hindi, "भाषा हिंदी"},
};

}  // namespace

void LangButton::Wake() {
    if (Languages::available_languages().size() <= 1 && parentSettings) parentSettings->SetActive(false);
    ParseIcons();
}

void LangButton::OnEnable() {
    SetSprite(Languages::GetLanguage());
    Languages::OnLangChange() += Bind(this, &LangButton::SetSprite);
}

void LangButton::OnDisable() {
    Languages::OnLangChange() -= Bind(this, &LangButton::SetSprite);
}

void LangButton::ParseIcons() {
    // Stored positions go stale when lang_array changes, so ParseIcons must run again after that;
    // clearing first drops the old ones.
    lang_icons.clear();
    for (std::size_t i = 0; i < lang_array.size(); ++i) {
        // Empty slots are skipped but still counted by i, which keeps the stored positions valid
        // for lang_array.
        if (!lang_array[i]) continue;
        const auto lang = Utils::ToEnum<Language>(lang_array[i].Name());
        if (lang == Language::None) {
            kLocalizationLog.Error("Icon Key should be language name, but is: {}", lang_array[i].Name());
        } else {
            // If two sprites name the same language, the later one wins.
            lang_icons[lang] = i;
        }
    }
}

void LangButton::SetSprite(Language lang) {
    // A missing flag leaves the previous picture in place, while the caption still changes.
    if (const Sprite flag = GetLangSprite(lang)) GetButtonImage().sprite = flag;
    if (language_text) language_text->text = GetLangText(lang);
}

Sprite LangButton::GetLangSprite(Language lang) const {
    if (const auto found = lang_icons.find(lang); found != lang_icons.end()) return lang_array.at(found->second);
    kLocalizationLog.Error("Language icon not found for name: {}", EnumName(lang));
    return {};
}

std::string LangButton::GetLangText(Language lang) {
    for (const auto& [known, caption] : kCaptions) {
        if (known == lang) return std::string(caption);
    }
    // A language without a row in kCaptions gets the English word and its enum name.
    return "Language: " + EnumName(lang);
}

}  // namespace nursery
