/*
 * The scene's art brings the named objects, and the wiring adds the behaviour to them: first the
 * garden and the baby, then the buttons, panels and dialogs of the hud. The last steps search the
 * hud for dialogs and controls, so they depend on all the wiring before them. The definition at
 * the end also tells the loader which sheets and rig pages to bring.
 */
#include "game/menu/main_menu_scene.h"

#include "engine/content/content.h"
#include "engine/render/camera.h"
#include "framework/core/dialogs/dialogue_panel.h"
#include "framework/core/messages/quit_menu.h"
#include "framework/core/widgets/pulsing.h"
#include "framework/services/audio/button_click_sound.h"
#include "game/menu/garden.h"
#include "game/menu/menu.h"
#include "game/menu/menu_buttons.h"
#include "game/menu/settings_wiring.h"
#include "game/state/rattles/rattle_minigame_person.h"
#include "game/state/room/babies.h"

namespace nursery {
namespace {

constexpr char kStepSheet[] = "sheets/campaign_steps";
/// The items of that sheet, in the order of the campaign's steps.
constexpr const char* kSteps[] = {"WakeUp", "Diapers", "Bottle", "Toys", "Porridge", "Bath", "Sleep"};
/// Far enough to the left that the panel is off the screen.
constexpr Vec2 kHiddenPanelOffset{-480, 0};
constexpr float kPlayPulse = 0.06f;

Skeleton& AddFigure(SceneObject& seat, Babyes baby) {
    Skeleton& figure = AddBabyRig(seat, baby, {.clip = kMenuIdleClip});
    // Played once and not looped, because the menu chooses the next clip when this one completes.
    figure.SetClip(kMenuIdleClip, /*loop=*/false);
    AddRattle(figure);
    return figure;
}

void WireBaby(SceneObject& seat) {
    // The chooser has to start first: it replaces the menu's figure, and the menu then subscribes
    // to the clips of whichever figure it finds.
    auto& chooser = seat.Add<MMenuRandBabyes>();
    auto& menu = seat.Add<Menu>();
    chooser._menu = menu;
    // Positions in this list matter, since the menu draws a figure by index: the babies come in
    // the order of kAllBabies, and the figure for any skin follows them as the last.
    for (const Babyes baby : kAllBabies) chooser.objBabyes.emplace_back(AddFigure(seat, baby).object());

    // The menu puts a random skin on the figure that it wakes with, so that one is none of the six.
    menu.animMollo = AddFigure(seat, Babyes::Tiba);
    menu.animMollo->object().SetName("Anyone");
    chooser.objBabyes.emplace_back(menu.animMollo->object());
}

void MakeStepButton(SceneObject& button, int step) {
    // Only the step is set. Being zero or more, it makes the button ignore its scene and season.
    button.Add<MyGoTosceneCompain>().step = step;
}

ButtonMainMenu& WireCampaignPanel(SceneObject& hud) {
    SceneObject& panel = hud["Campaign"];
    // The index in the list is the step that the button starts, so "Bath" starts step 5.
    // Reordering the names would send the buttons to other steps.
    for (int step = 0; step < std::ssize(kSteps); ++step) MakeStepButton(panel[kSteps[step]], step);

    auto& slider = hud["Rooms"].Add<ButtonMainMenu>();
    slider.PanelButtons = panel;
    // Measured from where the art has the panel: one that stands at x = 20 hides at x = -460.
    slider.GoToPosition = panel.Get<RectTransform>().AnchoredPosition() + kHiddenPanelOffset;
    // The same button opens and closes the panel, while the cross on the panel only closes it.
    slider.Get<Button>().OnClick += Bind(slider, [&slider] { slider.IsShow ? slider.Hide() : slider.Show(); });
    panel["Close"].Add<Button>().OnClick += Bind(slider, &ButtonMainMenu::Hide);
    return slider;
}

void WireEventButtons(SceneObject& set) {
    auto& event = set.Add<EventMenuButton>();
    for (int step = 0; step < std::ssize(kSteps); ++step) {
        SceneObject& button = set.AddChild(kSteps[step]);
        Content::Build(button, std::string(kStepSheet) + "/" + kSteps[step]);
        // All seven stay hidden here, and the event button activates one at random when it wakes.
        // The list must be filled by then, as it picks from it.
        button.SetActive(false);
        MakeStepButton(button, step);
        event.lvlButtons.emplace_back(button.Get<Button>());
    }
}

void WireMainMenu(Scene& scene) {
    SceneObject& camera = scene.Create("Main Camera");
    camera.Add<Camera>();
    auto& quit = camera.Add<QuitMenu>();
    AnimateGarden(scene);
    WireBaby(scene["Baby"]);

    SceneObject& hud = scene["Hud"];
    hud["Play"].Add<GoSceneButton>();
    hud["Play"].Add<Pulsing>()._strength = kPlayPulse;
    // The panel is kept for the back key's list below, because it is no dialog and the search for
    // dialogs would not find it.
    const Ref<ButtonMainMenu> campaign(WireCampaignPanel(hud));
    WireEventButtons(hud["Event"]);
    WireSettings(hud);
    // This has to follow the settings' wiring, which creates the dialogs. Each entry reports
    // whether it had something to put away.
    for (const Ref<DialoguePanel>& dialog : hud.AllInChildren<DialoguePanel>()) {
        quit.panels.emplace_back([dialog] { return dialog && dialog->HideIfShown(); });
    }
    quit.panels.emplace_back([campaign] { return campaign && campaign->HideIfShown(); });
    // Controls added to the hud after this loop would click without a sound.
    for (const Ref<Pressable>& control : hud.AllInChildren<Pressable>()) control->object().Add<ButtonClickSound>();
}

}  // namespace

SceneDefinition MainMenuScene() {
    return {.name = EnumName(Scenes::MainMenu),
            .art = {"scenes/main_menu", "scenes/main_menu_hud"},
            .wire = WireMainMenu,
            .preload = {"rigs/baby", kRattleSheet},
            .rigPages = [] {
                // Asked through a function, so that the skin is the one drawn for the coming load
                // and not one fixed when the definition was made.
                return RigPages{{"rigs/baby", {NextMenuBabySkin()}}};
            }};
}

}  // namespace nursery
