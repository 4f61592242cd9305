/*
 * Assembles the sliding panel of beds: its switch button, the holder of the beds and the two
 * points between which it moves. WireBedPanel fills in the button and the holder before it calls
 * WireTip, because the tip for the first run copies both from the panel. The tip's spotlight and
 * focus point go on the Hud, not on the panel's canvas.
 */
#include "engine/content/content.h"
#include "framework/services/audio/audio_controller.h"
#include "game/hub/beds/characters_panel_first_run_tip.h"
#include "game/hub/scene/wiring.h"
#include "game/state/hints/hands.h"

namespace nursery::hub {

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kSpotlightDiameter = 380;

/// Light, because this is the child's first sight of the house.
constexpr Color kDusk = Color::Hex(0x6a4fe0, 0.28f);

void MakeBed(SceneObject& bed) {
    Content::Build(bed, "sheets/house/Bed");
    bed.Add<Bed>()._pointCharacter = bed["Point"].transform();
    bed.SetActive(false);
}

CharactersPanelHolder& WireHolder(SceneObject& cots) {
    auto& holder = cots.Add<CharactersPanelHolder>();
    // The holder receives the function itself, not a finished bed. A bed made by it is inactive
    // and must be activated before it shows.
    holder._holderPrefab = MakeBed;
    holder._content = cots["Cots"];
    holder._animationInZone = "1_Sleep";
    return holder;
}

void WireTip(SceneObject& hud, CharactersPanel& panel) {
    auto& tip = panel.object().Add<CharactersPanelFirstRunTip>();
    tip._switchButton = panel._switchButton;
    tip._focus = AddSpotlight(hud);
    tip._focus->object()["Shade"].Get<Image>().color = kDusk;
    tip._point = AddRoundFocusPoint(AddRect(hud, "BedTip").object(), kSpotlightDiameter);
    // The hand goes on the focus point's object, so the point has to be made first.
    tip._fingerSwitchButton = AddTapHand(tip._point->object());
    tip.DragPositions = panel._holder->object()["DragHint"];
}

}  // namespace

CharactersPanel& WireBedPanel(Scene& house) {
    SceneObject& canvas = house["BedPanel"];
    auto& button = canvas["Panel/Switch"].Add<Button>();
    button.OnClick += [] { AudioController::PlaySound("Click"); };
    canvas["Panel/Switch/Arrow"].Add<PanelStateIndicator>()._button = button;

    auto& panel = canvas.Add<CharactersPanel>();
    panel._holder = WireHolder(canvas["Panel/Holder"]);
    panel._switchButton = button;
    panel._panel = canvas["Panel"].Get<RectTransform>();
    panel._visiblePoint = canvas["Shown"].Get<RectTransform>();
    panel._hidenPoint = canvas["Hidden"].Get<RectTransform>();
    panel._animationTime = kSlideSeconds;
    panel._animationEase = Ease::OutBack;
    WireTip(house["Hud"], panel);
    return panel;
}

}  // namespace nursery::hub
