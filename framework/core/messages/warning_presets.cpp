/*
 * Supplies ready-made panels for common situations, with their texts built in so that they need no
 * string table. Each preset opens a panel through Show and configures it with the usual setters,
 * and the caller can go on chaining on the result.
 */
#include "engine/content/content.h"
#include "engine/platform/device.h"
#include "framework/core/localization/languages.h"
#include "framework/core/messages/warning_panel.h"
#include "framework/core/settings/const_settings.h"

namespace nursery {

namespace {

constexpr std::pair<Language, const char*> kPleaseWait[] = {
    {Language::Arabic, "ارجوك انتظر"},
    {Language::Chinese, "请耐心等待"},
    {Language::French, "S'il vous plaît, attendez"},
    {Language::German, "Warten Sie mal"},
    {Language::Italian, "Attendere prego"},
    {Language::Polish, "Proszę czekać"},
    {Language::Portuguese, "Por favor aguarde"},
    {Language::Russian, "Пожалуйста, подождите"},
    {Language::Spanish, "Por favor espera"},
};

const char* PleaseWaitText() {
    for (const auto& [language, text] : kPleaseWait) {
        if (language == Languages::GetLanguage()) return text;
    }
    // Languages without a row in the table get English.
    return "Please wait";
}

void OpenStorePage() {
    const std::string link = ConstSettings::GetApplicationMarketURL();
    if (!link.empty()) Device::Current().OpenUrl(link);
}

}  // namespace

std::string EnglishOrRussian(std::string_view english, std::string_view russian) {
    return std::string(Languages::GetLanguage() == Language::Russian ? russian : english);
}

WarningPanel& WarningPanel::ShowUpdateApplication() {
    WarningPanel& opened = Show(EnglishOrRussian("Please update!", "Пожалуйста, обновите игру!"), true, false);
    opened.SetTitle(EnglishOrRussian("Update is available!", "Вышло важное обновление!"));
    const bool hasStore = Utils::GetTargetPlatform() == RuntimePlatform::Android;
    // With a store, accepting opens its page and leaves the panel up, so the player still faces it
    // on return. On other platforms accepting only closes it.
    return hasStore ? opened.OnAccept(OpenStorePage, false) : opened.OnAccept(nullptr);
}

WarningPanel& WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool isOrderedView) {
    // Repeated failures would otherwise stack up panels. The one returned may hold a different
    // message, and the arguments then have no effect.
    if (agent) return *agent;
    return Show(EnglishOrRussian("Oh, something broken. Please try again later.",
                                 "Ой, что-то сломалось. Пожалуйста, повторите попытку позже."),
                layer_above_fade, isOrderedView);
}

WarningPanel& WarningPanel::ShowPleaseWait(bool layer_above_fade, bool externalLink) {
    // externalLink is passed on as isOrderedView, so it matters only when layer_above_fade is
    // false.
    return Show(PleaseWaitText(), layer_above_fade, externalLink).SetEndlessProgress().OnFadeClick(nullptr, true);
}

WarningPanel& WarningPanel::ShowNoConnection(bool layer_above_fade, bool isOrderedView) {
    // The blinking picture is the whole message. Nothing here closes the panel on a tap, so the
    // caller adds that, for example with OnAccept, which a tap on the picture also raises.
    return Show(layer_above_fade, isOrderedView).SetImage(Content::GetSprite("sheets/messages/Nointernet"), true);
}

}  // namespace nursery
