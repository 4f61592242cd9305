/*
 * The settings and the reset question are two dialogs built in the same way, from a shade, a panel
 * and a cross. Buttons are tied to them by small click handlers. The reset button swaps the
 * settings for the question, and the question, if it is put away unanswered, swaps them back. Two
 * flags shared by its handlers tell an answer from a retreat.
 */
#include "game/menu/settings_wiring.h"

#include "engine/loop/application.h"
#include "engine/ui/image.h"
#include "framework/core/developer/hidden_information.h"
#include "framework/core/dialogs/dialogue_panel.h"
#include "framework/core/language_ui/lang_toggle.h"
#include "framework/core/language_ui/language_text_key.h"
#include "framework/services/audio/audio_toggle.h"
#include "game/menu/menu_buttons.h"

namespace nursery {
namespace {

constexpr Color kShade = Color::Hex(0x4a3340, 0.55f);

void ShowOnClick(SceneObject& button, DialoguePanel& dialog, bool isShown) {
    // A button may already have been given its part by an earlier call, and one button can carry
    // several handlers: the reset opener shows the question and hides the settings.
    button.GetOrAdd<Button>().OnClick += Bind(dialog, [&dialog, isShown] { dialog.ShowPannel(isShown); });
}

DialoguePanel& MakeDialog(SceneObject& holder) {
    auto& dialog = holder.Add<DialoguePanel>();
    dialog.blocker = holder["Shade"];
    dialog.blocker->Add<Image>(kShade);
    dialog.pannel = holder["Panel"].Get<RectTransform>();
    ShowOnClick(holder["Panel/Close"], dialog, false);
    return dialog;
}

void WireLanguages(SceneObject& flags) {
    auto& group = flags.Add<ToggleGroup>();
    for (const Language language : {Language::English, Language::Russian}) {
        // The flag objects must bear the names of the enum's values, "English" and "Russian", for
        // this lookup.
        SceneObject& flag = flags[EnumName(language)];
        auto& toggle = flag.Add<LangToggle>(language).Get<Toggle>();
        toggle.onMark = flag["Chosen"];
        // Both flags join one group, as only one language can be chosen at a time.
        toggle.SetGroup(group);
    }
}

void WireSound(SceneObject& button) {
    auto& mute = button.Add<AudioToggle>().Get<Toggle>();
    mute.onMark = button["Muted"];
}

/// The question is asked from the settings, which make way for it. Put away unanswered, by its cross, its shade or the
/// back key, it gives the settings back as they were; answered, the game starts over.
void ReturnToSettingsUnanswered(DialoguePanel& question, SceneObject& erase, DialoguePanel& settings) {
    struct Asking {
        bool isAsked = false;
        bool isErasing = false;
    };
    // The handlers run long after this function has returned. Each holds a share of the flags,
    // which keeps them alive and lets one handler see what the other has set.
    auto asking = std::make_shared<Asking>();
    erase.GetOrAdd<Button>().OnClick += Bind(question, [asking] { asking->isErasing = true; });
    question.OnVisibleChanged += Bind(question, [asking, &settings](bool isShown) {
        if (isShown) {
            // Only a question that has been shown can bring the settings back. The flag is cleared
            // as the question hides, so a further report of hiding does nothing.
            asking->isAsked = true;
        } else if (std::exchange(asking->isAsked, false) && !asking->isErasing) {
            settings.ShowPannel(true);
        }
    });
}

void WireReset(SceneObject& opener, SceneObject& holder, DialoguePanel& settings) {
    DialoguePanel& question = MakeDialog(holder);
    ShowOnClick(opener, question, true);
    // The settings leave on the same click that brings the question, so the two do not lie over
    // each other.
    ShowOnClick(opener, settings, false);
    holder["Panel/Question"].Add<LanguageTextKey>("reset_question");
    // With this flag the button erases the progress and pays no heed to its step, which is left at
    // its default.
    holder["Panel/Erase"].Add<MyGoTosceneCompain>().IsResetProgres = true;
    // Erasing also puts the question away, just as the cross does, which is why the handlers below
    // must be able to tell the two apart.
    ShowOnClick(holder["Panel/Erase"], question, false);
    ReturnToSettingsUnanswered(question, holder["Panel/Erase"], settings);
}

}  // namespace

void WireSettings(SceneObject& hud) {
    // Made first, because the reset question needs this dialog in order to hide it and bring it
    // back.
    DialoguePanel& settings = MakeDialog(hud["SettingsDialog"]);
    ShowOnClick(hud["Settings"], settings, true);

    SceneObject& panel = hud["SettingsDialog/Panel"];
    panel["Title"].Add<LanguageTextKey>("settings_title");
    panel["LanguageLabel"].Add<LanguageTextKey>("settings_language");
    panel["SoundLabel"].Add<LanguageTextKey>("settings_sound");
    panel["ResetLabel"].Add<LanguageTextKey>("settings_reset");
    WireLanguages(panel["Languages"]);
    WireSound(panel["Sound"]);
    // The question hangs from the hud and not from the settings' own object, so it can be shown
    // while the settings are hidden.
    WireReset(panel["Reset"], hud["ResetDialog"], settings);
    panel["Version/Number"].Get<Text>().text = "v" + std::string(Application::Version());
    panel["Version"].Add<HiddenInformation>();
}

}  // namespace nursery
