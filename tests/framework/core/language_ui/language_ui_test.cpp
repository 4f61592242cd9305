/*
 * Follows a change of language through the widgets that show it: flags in a sliding drawer, a
 * button with a caption, and labels bound to text keys. AddPicker wires the drawer, its toggle
 * group and the button that slides it. Tests tap their way through these or call the panel
 * directly, and compare the labels with what LocalizationManager returns. The last test does
 * without the picker and watches labels that hold several keys.
 */
#include "engine/ui/layout/layout_group.h"
#include "framework/core/language_ui/lang_button.h"
#include "framework/core/language_ui/language_text_key.h"
#include "framework/core/language_ui/multiple_key_texts.h"
#include "framework/core/language_ui/sliding_panel.h"
#include "framework/core/localization/languages.h"
#include "framework/core/localization/localization_manager.h"
#include "framework/core/pause/pause_manager.h"
#include "tests/framework/core/interface_stage.h"

namespace nursery {

namespace {

class LanguageUi : public InterfaceStage {
protected:
    static void AddPicker(SceneObject& hud) {
        RectTransform& drawer = AddRect(hud, "Drawer", {156, 340});
        auto& list = drawer.object().Add<ScrollView>();
        list.content = AddRect(drawer.object(), "Flags", drawer.Size());
        SceneObject& flags = list.content->object();
        flags.Add<VerticalLayoutGroup>();
        auto& group = flags.Add<ToggleGroup>();
        for (const Language lang : {Language::English, Language::French, Language::Russian}) {
            // One shared group keeps a single flag on at a time. French gets a flag too, although
            // the game does not offer it, so that its hiding can be checked.
            AddPicture(flags, EnumName(lang), {0, 0}).Add<LangToggle>(lang).Get<Toggle>().SetGroup(group);
        }
        auto& panel = drawer.object().Add<SlidingPanel>();
        // Counted in the drawer's own sizes: 2 x 156 makes a slide of 312 to the right.
        panel.slide_direction = {2, 0};

        auto& button = AddPicture(hud, "Language", {-400, 0}).Add<LangButton>();
        button.lang_array = {Content::GetSprite("sheets/buttons/English"),
                             Content::GetSprite("sheets/buttons/Russian")};
        button.language_text = AddLabel(hud, "Caption");
        button.object().Add<Button>().OnClick += Bind(panel, &SlidingPanel::ShowMenu);
    }

    float DrawerX() const { return game->Find("Drawer").transform().LocalPosition().x; }
};

TEST_F(LanguageUi, TappingAFlagChangesEveryTextAtOnce) {
    Start([](SceneObject& hud) {
        AddLabel(hud, "Known").object().Add<LanguageTextKey>("quit_dialogue");
        // A key without a text must leave the label as it was drawn instead of replacing it by a
        // placeholder.
        AddLabel(hud, "Unknown", "As drawn").object().Add<LanguageTextKey>("no_such_key");
        AddPicker(hud);
    });
    EXPECT_TRUE(game->ShowsText("Language: English"));
    EXPECT_TRUE(game->Find("English").Get<Toggle>().IsOn());
    EXPECT_FALSE(game->IsActive("French"));

    // The drawer has to slide out first for the flag to be within reach of a tap.
    game->Tap("Language");
    game->Tap("Russian");
    EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
    EXPECT_TRUE(game->ShowsText("Язык: Русский"));
    EXPECT_FALSE(game->ShowsText("Do you want to quit ?"));
    // Asks the manager for the text, so the label is checked against the loaded table, whatever
    // its wording.
    EXPECT_TRUE(game->ShowsText(LocalizationManager::GetString("quit_dialogue")));
    EXPECT_TRUE(game->ShowsText("As drawn"));
    EXPECT_EQ(game->Find("Language").Get<Image>().sprite.Name(), "Russian");
}

TEST_F(LanguageUi, TheDrawerTurnsRoundInMidSlide) {
    Start(AddPicker);
    auto& drawer = game->Find("Drawer").Get<SlidingPanel>();
    drawer.ShowMenu();
    game->Wait(0.25f);
    const float halfway = DrawerX();
    // Half of the 312 is 156, reached after 0.25 s; the margin of 15 allows for the frame on which
    // the wait ends.
    EXPECT_NEAR(halfway, 156, 15);
    drawer.ShowMenu();
    // Turning round starts from where the drawer is. A jump to either end would miss this by about
    // 156.
    EXPECT_NEAR(DrawerX(), halfway, 10);
    game->Wait(0.6f);
    EXPECT_EQ(DrawerX(), 0);
    EXPECT_FALSE(drawer.isMoving());
}

TEST_F(LanguageUi, SeveralKeysAreShownInTurnOrJoined) {
    Start();
    // Everything below happens while paused, so the switching of texts must not depend on the
    // game's time running.
    PauseManager::SetPause(true);
    const std::string play = LocalizationManager::GetString("play_btn");
    const std::string coins = LocalizationManager::GetString("S2-Coins");
    Ref<LocalizedTextSwitcher> switcher;
    Wire([&] {
        switcher = AddLabel(game->Find("Hud"), "InTurn").object().Add<LocalizedTextSwitcher>();
        auto& joined = AddLabel(game->Find("Hud"), "Joined").object().Add<MultipleKeyLocalizedText>();
        switcher->keys = joined.keys = {"play_btn", "S2-Coins"};
        switcher->interval = 2;
        joined.prefix = "(";
        joined.suffix = ")";
    });
    EXPECT_TRUE(game->ShowsText("(" + play + " " + coins + ")"));
    // Samples at 0, 2.1 and 4.2 s fall just after the changes at 2 and 4 s, and the third shows
    // that the list starts over.
    for (const std::string& expected : {play, coins, play}) {
        EXPECT_EQ(switcher->text->text, expected);
        game->Wait(2.1f);
    }
    switcher->ChangeText(-1);
    // The last wait has brought coins back at 6 s. -1 must not lead outside the two keys, and once
    // the list is empty the next interval has to leave the text standing.
    switcher->keys.clear();
    game->Wait(2.1f);
    EXPECT_EQ(switcher->text->text, coins);
}

}  // namespace

}  // namespace nursery
